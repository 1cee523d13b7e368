/*
 * Shows developers' windows by running Dear ImGui and drawing its output as the engine's own
 * quads. In the Layout phase Gui passes the input on, raises onGui so that handlers build their
 * windows, and closes the ImGui frame; in DrawOverlay it turns the result into quads. The free
 * functions work on the ImGui frame that is open around the handlers, and so belong inside them.
 */
#include "engine/render/DebugGui.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/QuadList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

#include <imgui.h>

namespace brumvex {
namespace {

/// Runs Dear ImGui on our input, and turns what it draws into quads.
class Gui {
public:
    Gui()
    {
        Engine::Current().On(Phase::Layout).Add(nullptr, [this] { RunFrame(); });
        Engine::Current().On(Phase::DrawOverlay).Add(nullptr, [this] { Draw(); });
    }

    Event<> onGui;
    bool hasPointer = false;

private:
    // Waits for the first frame that has a handler, so that a game without these windows makes no
    // context and no font texture.
    void Start()
    {
        _context.reset(ImGui::CreateContext());
        ImGuiIO& io = ImGui::GetIO();
        // Without a file name ImGui neither loads nor saves the layout of its windows.
        io.IniFilename = nullptr;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        // Asking for the pixels also builds the font atlas, which has to exist before NewFrame.
        io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
        _font.emplace(width, height, Texture::Format::Coverage);
        _font->Write(0, 0, width, height, {pixels, std::size_t(width) * height});
    }

    void RunFrame()
    {
        // Draw goes by this flag, because without a handler there may not even be a context to ask
        // for data.
        _shown = !onGui.IsEmpty();
        hasPointer = false;
        if (!_shown)
            return;
        if (!_context)
            Start();

        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(Screen::Width(), Screen::Height());
        io.DeltaTime = Time::RealDelta();
        // ImGui counts from the top: in a picture 720 high, 700 becomes 20.
        io.MousePos = ImVec2(Input::MousePosition().x, Screen::Height() - Input::MousePosition().y);
        io.MouseDown[0] = Input::MouseHeld();
        io.MouseWheel = Input::Wheel();
        ImGui::NewFrame();
        // The tint is written into the lasting style, so one left over from the last frame has to
        // be reset.
        DebugGui::SetTint(kWhite);
        onGui.Raise();
        ImGui::Render();
        hasPointer = io.WantCaptureMouse;
    }

    void Draw() const
    {
        if (!_shown)
            return;
        QuadList quads;
        const ImDrawData& data = *ImGui::GetDrawData();
        for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
            for (const ImDrawCmd& command : list->CmdBuffer)
                Add(quads, *list, command);
        }
        quads.DrawOnScreen();
    }

    void Add(QuadList& quads, const ImDrawList& list, const ImDrawCmd& command) const
    {
        const float height = Screen::Height();
        const auto corner = [&](unsigned index) {
            const ImDrawVert& vertex = list.VtxBuffer[list.IdxBuffer[command.IdxOffset + index]];
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            return QuadVertex{{vertex.pos.x, height - vertex.pos.y, 0},
                              {vertex.uv.x, vertex.uv.y},
                              PackColor({color.x, color.y, color.z, color.w})};
        };
        const ImVec4 clip = command.ClipRect;
        // Flipping swaps the edges, so the clip's bottom gives the lower corner: 20 to 220 from
        // the top of 720 becomes 500 to 700 from the bottom.
        quads.PushClip({clip.x, height - clip.w}, {clip.z, height - clip.y});
        // A triangle becomes a quad with its last corner doubled, whose second half has no area.
        for (unsigned first = 0; first < command.ElemCount; first += 3)
            quads.Add(&*_font, {corner(first), corner(first + 1), corner(first + 2), corner(first + 2)});
        quads.PopClip();
    }

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> _context{nullptr, ImGui::DestroyContext};
    std::optional<Texture> _font;
    bool _shown = false;
};

void Frame(const std::string& title, Vec2 position, Vec2 size, const Action& content, ImGuiCond when,
           ImGuiWindowFlags flags)
{
    ImGui::SetNextWindowPos({position.x, position.y}, when);
    ImGui::SetNextWindowSize({size.x, size.y}, when);
    if (ImGui::Begin(title.c_str(), nullptr, flags | (size == Vec2(0) ? ImGuiWindowFlags_AlwaysAutoResize : 0)))
        Guarded(content);
    // ImGui wants End after each Begin, even one that returned false because nothing of the window
    // shows.
    ImGui::End();
}

} // namespace

Event<>& DebugGui::OnGui()
{
    return Service<Gui>().onGui;
}

void DebugGui::Window(const std::string& title, Vec2 position, Vec2 size, const Action& content)
{
    // Place and size count only at first, so that the window stays where it is dragged. Box sets
    // them in every frame.
    Frame(title, position, size, content, ImGuiCond_FirstUseEver, ImGuiWindowFlags_NoCollapse);
}

void DebugGui::Box(const std::string& id, Vec2 position, Vec2 size, const Action& content)
{
    Frame(id, position, size, content, ImGuiCond_Always,
          ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
}

void DebugGui::Label(const std::string& text)
{
    ImGui::TextUnformatted(text.c_str());
}

bool DebugGui::Button(const std::string& label, Vec2 size)
{
    return ImGui::Button(label.c_str(), {size.x, size.y});
}

bool DebugGui::Toggle(const std::string& label, bool& value)
{
    return ImGui::Checkbox(label.c_str(), &value);
}

int DebugGui::ButtonRow(std::span<const std::string> labels)
{
    int pressed = -1;
    for (int index = 0; index < std::ssize(labels); ++index) {
        if (index > 0)
            SameLine();
        // No early return, or the buttons after the pressed one would be missing for a frame.
        if (Button(labels[index]))
            pressed = index;
    }
    return pressed;
}

void DebugGui::SameLine()
{
    ImGui::SameLine();
}

void DebugGui::SetTint(const Color& color)
{
    ImGui::GetStyle().Colors[ImGuiCol_Text] = {color.r, color.g, color.b, color.a};
}

void DebugGui::SetFontSize(float pixels)
{
    // ImGui takes a factor, not a height: with a font of 13 pixels, 26 gives 2. The minimum keeps
    // the factor above 0.
    ImGui::SetWindowFontScale(std::max(pixels, 1.0f) / ImGui::GetFont()->FontSize);
}

bool DebugGui::HasPointer()
{
    // There may be no Gui yet, and then no window can have the pointer.
    const Gui* gui = ExistingService<Gui>();
    return gui && gui->hasPointer;
}

} // namespace brumvex
