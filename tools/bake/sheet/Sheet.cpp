/*
 * Pictures the content that a list of patterns selects and saves it all as one labelled sheet.
 * `WriteSheet` starts a headless engine, `Match` turns the patterns into subjects, and a `Sitting`
 * poses them one after another, adding a cell to the sheet for each. Whatever a pose creates hangs
 * under one studio object, so `ClearStudio` has to run between subjects or the last one would show
 * up in the next one's pictures. A subject that fails does not stop the others, but it does decide
 * the exit code.
 */
#include "tools/bake/sheet/Sheet.h"

#include "engine/animation/Animator.h"
#include "engine/base/LogBook.h"
#include "engine/base/Strings.h"
#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/Portrait.h"
#include "engine/render/QuadList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Trail.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "tools/bake/sheet/ContactSheet.h"

#include <iostream>

namespace brumvex::bake {
namespace {

constexpr float kGamePitch = 62;
constexpr float kGameYaw = 55;
constexpr float kGameDistance = 22; ///< From the level's camera to the car, units
constexpr Color kFloor{0.47f, 0.53f, 0.61f, 1};
constexpr int kEffectFrames[] = {4, 12, 30, 70};

/// The picture of one piece of content, or its several pictures.
class Sitting {
public:
    // The more subjects there are, the smaller each picture, which keeps the whole sheet at a size
    // that can be looked at. Engine and sheet are held by reference and must outlive the sitting.
    Sitting(Engine& engine, ContactSheet& sheet, std::size_t subjectCount)
        : _engine(engine), _sheet(sheet), _count(subjectCount), _side(subjectCount <= 2    ? 520
                                                                      : subjectCount <= 8  ? 320
                                                                      : subjectCount <= 24 ? 230
                                                                                           : 170)
    {}

    void OfModel(const std::string& name)
    {
        const Model& model = Model::Load(name);
        const auto from = [&](float pitch, float yaw) {
            return DrawPortrait(model, {_side, _side, pitch, yaw, _side / 150.0f, kFloor});
        };
        // With up to eight subjects a third view goes between these two, so the view at the game's
        // pitch stays last.
        std::vector pictures{from(24, 222), from(kGamePitch, 30)};
        if (_count <= 8)
            pictures.insert(pictures.begin() + 1, from(18, 60));
        const Vec3 size = model.LocalBounds().Size();
        _sheet.Add(
            fmt::format("{}  {}t  {:.1f}x{:.1f}x{:.1f}", name, model.ReadPoints().size() / 3, size.x, size.y, size.z),
            pictures);
    }

    // The order of the tests matters: a screen is recognised before its meshes are looked at, and
    // a template under `fx/` is played as an effect even if it has meshes. Inactive children
    // count, so a thing whose mesh starts hidden is not taken for an effect.
    void OfTemplate(const std::string& name)
    {
        const Object& original = Template(name).Original();
        if (original.Get<Canvas>() || original.Get<Widget>())
            OfScreen(name, original);
        else if (original.GetInChildren<MeshRenderer>(Inactive::Include) && !name.starts_with("fx/"))
            OfThing(name, original);
        else
            OfEffect(name, original);
    }

    void OfScene(const std::string& name)
    {
        World::LoadScene(name);
        Capture(name);
    }

    void OfLevel(const std::string& name, std::optional<Vec2> place)
    {
        const Bounds bounds = LoadLevel(name);
        const auto fromGameCamera = [&](Vec2 spot, int width) {
            const Camera& camera = Look({spot.x, 0, spot.y}, kGamePitch, kGameYaw, kGameDistance);
            return DrawCameraView(camera, width, width * 9 / 16);
        };
        if (place)
            return _sheet.Add(fmt::format("{} at {}:{}", name, place->x, place->y), {fromGameCamera(*place, 1280)});

        const int side = _count == 1 ? 1080 : 2 * _side;
        Camera& above = Look(bounds.Center(), 90, 0, 100);
        above.orthographic = true;
        // The picture is square, so the longer side of the arena decides: 100 by 60 units give 56.
        above.orthographicSize = std::max(bounds.Size().x, bounds.Size().z) * 0.56f;
        // The reset fog is not restored here, so it also holds for the views taken below.
        if (const Ref<Environment> environment = Environment::Current())
            environment->fog = {};
        std::vector pictures{DrawCameraView(above, side, side)};
        if (_count == 1) {
            // The six views become a sheet of their own, pasted as one picture beside the view
            // from above. A view is 576 by 324, its cell 582 by 356, so two columns and three rows
            // make 1170 by 1074 pixels, about as tall as the 1080 of the view from above.
            ContactSheet views;
            for (const float z : {0.28f, 0.0f, -0.28f}) {
                for (const float x : {-0.2f, 0.2f}) {
                    // Rounded so that a label can be typed back as a place in a pattern. An arena
                    // of 100 by 100 units around the origin gives `@-20:28` first; z falls from
                    // row to row, as it does down a map.
                    const Vec3 spot = glm::round(bounds.Center() + bounds.Size() * Vec3(x, 0, z));
                    views.Add(fmt::format("@{}:{}", spot.x, spot.z), {fromGameCamera({spot.x, spot.z}, 576)});
                }
            }
            pictures.push_back(views.Compose(2));
        }
        _sheet.Add(fmt::format("{}  x {:.0f} to {:.0f}, z {:.0f} to {:.0f}", name, bounds.min.x, bounds.max.x,
                               bounds.min.z, bounds.max.z),
                   pictures);
    }

    // Also called halfway through an effect, so that its second playing starts from nothing.
    // `Studio` makes a new studio object when one is next needed.
    void ClearStudio()
    {
        DestroyNow(_studio);
        if (const std::string scene = World::ActiveScene(); !scene.empty() && World::IsSceneLoaded(scene))
            World::UnloadScene(scene);
        Run(1);
    }

private:
    /// Returns the bounds of its arena. Where its scene cannot be loaded, the scenery is still worth seeing.
    Bounds LoadLevel(const std::string& name)
    {
        World::LoadScene(name);
        // A frame has to pass before the question below whether the scene is loaded.
        Run(1);
        if (!World::IsSceneLoaded(name))
            Model::Load("levels/" + name).AddTo(Studio());
        const Ref<MeshCollider> ground = World::Find<MeshCollider>();
        return ground ? ground->Bounds() : Model::Load("levels/" + name).LocalBounds();
    }

    void OfScreen(const std::string& name, const Object& original)
    {
        // `Look` leaves its cameras disabled, but a capture of the screen needs one that the
        // engine itself draws.
        Camera& backdrop = Look(kZero, -30, 0, 1);
        backdrop.SetEnabled(true);
        // A widget without a canvas gets one on the studio, its parent to be, before it is shown.
        if (!original.Get<Canvas>())
            Studio().Add<Canvas>();
        Show(original);
        Capture(name);
    }

    void OfThing(const std::string& name, const Object& original)
    {
        Show(original);
        // Measured before the floor is laid, so that its 600 units cannot count as part of the
        // thing.
        const Bounds bounds = BoundsOfStudio();
        AddFloor(bounds.min.y);
        _sheet.Add(name, {Frame(bounds, 24, 222), Frame(bounds, kGamePitch, 30)});
    }

    /// It is played twice: once to find how far it reaches, and once to be drawn.
    void OfEffect(const std::string& name, const Object& original)
    {
        // Starts as a unit cube around the origin, so even a tiny effect is framed from some
        // distance. The reach is joined over all moments, which gives the four pictures one common
        // scale and makes them comparable.
        Bounds reach{-kOne / 2.0f, kOne / 2.0f};
        Play(original, [&] { reach = Joined(reach, BoundsOfStudio()); });
        ClearStudio();
        AddFloor(-0.01f);
        std::vector<Picture> pictures;
        Play(original, [&] { pictures.push_back(Frame(reach, kGamePitch, 0)); });
        _sheet.Add(fmt::format("{}  {:.0f} across", name, std::max(reach.Size().x, reach.Size().z)), pictures);
    }

    /// What shows only in motion is led round a circle.
    void Play(const Object& original, const Action& atEachMoment)
    {
        const Ref<Object> effect = Show(original);
        // Trails and particles emitted per unit of distance would show nothing on an object that
        // stands still.
        const bool moves = effect->GetInChildren<Trail>() ||
                           std::ranges::any_of(effect->GetAllInChildren<Particles>(),
                                               [](const auto& emitter) { return emitter->perUnit > 0; });
        // `frame` runs on from moment to moment: 4 frames pass, then 8, 18 and 40 more. At 3 a
        // frame, a moving effect has turned by 12, 36, 90 and 210 when the pictures are due.
        for (int frame = 0; const int moment : kEffectFrames) {
            for (; frame < moment; ++frame) {
                // An effect may destroy itself while it plays; the reference is then empty, and
                // the remaining moments are still pictured.
                if (moves && effect)
                    effect->RotateAround({3, 0, 0}, kUp, 3);
                Run(1);
            }
            atEachMoment();
        }
    }

    Object& Studio()
    {
        if (!_studio)
            _studio = Object::Create("Studio");
        return *_studio;
    }

    // Puts an active copy into the studio, whatever the state of the original. An animator on its
    // root is switched on, so that the copy is seen at work and not at rest.
    Object& Show(const Object& original)
    {
        Object& copy = Instantiate(original, Studio());
        copy.SetActive(true);
        if (const Ref<Animator> animator = copy.Get<Animator>())
            animator->SetBool("is_ON", true);
        return copy;
    }

    void AddFloor(float height)
    {
        SpriteRenderer& floor = Object::Create("Floor", Studio()).Add<SpriteRenderer>();
        floor.Owner().SetPosition(kUp * height);
        floor.color = kFloor;
        floor.facing = Facing::Ground;
        floor.size = Vec2(600);
        // Drawn before all other sprites, so that flat ones lying at the same height are not
        // covered by the floor.
        floor.order = std::numeric_limits<int>::min();
    }

    // Joins the boxes of the meshes with every corner of the quads that the other renderers would
    // draw at this moment, so the result for an effect changes from frame to frame. It begins with
    // no bounds at all, not with a box at the origin, which would stretch the result for a subject
    // placed elsewhere. With nothing to see it is a cube from -1 to 1, so a camera still gets a
    // distance above zero.
    Bounds BoundsOfStudio()
    {
        std::optional<Bounds> all;
        const auto include = [&](const Bounds& bounds) { all = Joined(all.value_or(bounds), bounds); };
        for (const Ref<MeshRenderer>& renderer : Studio().GetAllInChildren<MeshRenderer>())
            include(renderer->WorldBounds());
        QuadList quads;
        for (const Ref<QuadRenderer>& renderer : Studio().GetAllInChildren<QuadRenderer>())
            renderer->AddQuads(quads, {});
        for (const QuadVertex& vertex : quads.Vertices())
            include({vertex.position, vertex.position});
        return all.value_or(Bounds{-kOne, kOne});
    }

    // Adds a camera that looks at `target` from `distance` away. It stays disabled, so the
    // engine's own frames do not draw it; `DrawCameraView` is given it explicitly. Each call makes
    // another camera, which lives until the studio is cleared.
    Camera& Look(Vec3 target, float pitch, float yaw, float distance)
    {
        Object& object = Object::Create("Camera", Studio());
        // The rotation comes first, because the position is found by stepping back along the
        // forward direction.
        object.SetRotation(Euler(pitch, yaw, 0));
        object.SetPosition(target - object.Forward() * distance);
        Camera& camera = object.Add<Camera>();
        camera.SetEnabled(false);
        camera.farClip = camera.shadowDistance = distance + 200;
        return camera;
    }

    Picture Frame(const Bounds& bounds, float pitch, float yaw)
    {
        // The distance grows with the diagonal, so large and small subjects fill about the same
        // part of the picture. A diagonal of 10 gives a distance of 16, where 30 degrees cover
        // about 8.6 units.
        Camera& camera = Look(bounds.Center(), pitch, yaw, Length(bounds.Size()) * 1.6f);
        camera.fieldOfView = 30;
        return DrawCameraView(camera, _side, _side);
    }

    void Capture(const std::string& label)
    {
        const int width = _count <= 2 ? 1280 : _count <= 9 ? 640 : 400;
        // The size is set before the frames run, so that the interface is laid out for it by the
        // time of the capture.
        Screen::SetSize(width, width * 9 / 16);
        Run(Time::kFramesPerSecond);
        _sheet.Add(label, {Offscreen::Capture()});
    }

    void Run(int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
            _engine.RunFrame();
    }

    Engine& _engine;
    ContactSheet& _sheet;
    std::size_t _count;
    int _side; ///< Of one picture, pixels
    Ref<Object> _studio;
};

// One thing to picture. The folder chooses the method of `Sitting`; the place has a meaning for
// levels only.
struct Subject {
    std::string folder;
    std::string name;
    std::optional<Vec2> place;
};

Vec2 ParsePlace(std::string_view text)
{
    const auto numbers = Split(text, ':');
    if (numbers.size() != 2 || !ParseFloat(numbers[0]) || !ParseFloat(numbers[1]))
        throw Error(fmt::format("\"{}\" is no place: write it as X:Z.", text));
    return {*ParseFloat(numbers[0]), *ParseFloat(numbers[1])};
}

// Lists what a pattern can select in a folder. Levels are found by their models, not their scenes,
// so one whose scene does not load can still be pictured. They are left out of `models`, and
// documents with the key `abstract` are left out of templates and scenes.
std::vector<std::string> NamesIn(std::string_view folder)
{
    if (folder == "models") {
        std::vector<std::string> names = Content::ListFiles("models", ".glb.gz");
        std::erase_if(names, [](const std::string& name) { return name.starts_with("levels/"); });
        return names;
    }
    if (folder == "levels")
        return Content::ListFiles("models/levels", ".glb.gz");
    if (folder != "templates" && folder != "scenes")
        throw Error("A pattern begins with models/, templates/, scenes/ or levels/.");
    std::vector<std::string> names = Content::ListDocuments(folder);
    std::erase_if(names, [&](const std::string& name) { return Content::Document(folder, name).Has("abstract"); });
    return names;
}

// The subjects keep the order of the patterns, and one that two patterns match is pictured twice.
// A place after `@` is cut off before matching and applies to every level that its pattern
// matches. A pattern without any match is an error, even if others found something.
std::vector<Subject> Match(const std::string& patterns)
{
    std::vector<Subject> subjects;
    for (std::string_view pattern : Split(patterns, ',')) {
        std::optional<Vec2> place;
        if (const std::size_t at = pattern.find('@'); at != pattern.npos) {
            place = ParsePlace(pattern.substr(at + 1));
            pattern = pattern.substr(0, at);
        }
        const std::string folder(pattern.substr(0, pattern.find('/')));
        const std::size_t before = subjects.size();
        for (const std::string& name : NamesIn(folder)) {
            if (MatchesPattern(folder + '/' + name, pattern))
                subjects.push_back({folder, name, place});
        }
        if (subjects.size() == before)
            throw Error(fmt::format("Nothing matches \"{}\".", pattern));
    }
    return subjects;
}

} // namespace

int WriteSheet(const std::vector<std::filesystem::path>& contentFolders, const std::string& patterns,
               const std::filesystem::path& output, const std::function<void()>& prepare)
{
    try {
        // Folder and error count are declared before the engine, so they outlive it: it keeps its
        // data in the one, and the log listener writes to the other.
        const TemporaryFolder data;
        int errors = 0;
        Engine engine(
            {.contentFolders = contentFolders, .dataFolder = data.Path(), .headless = true, .verbose = false});
        Service<LogBook>().written.Add(nullptr, [&errors](const LogLine& line) { errors += line.IsError(); });
        // Patterns are resolved before `prepare` and before any drawing is set up, so a mistyped
        // one fails early.
        const std::vector<Subject> subjects = Match(patterns);
        if (prepare && !Guarded(prepare))
            return 1;
        Offscreen::Open();

        ContactSheet sheet;
        Sitting sitting(engine, sheet, subjects.size());
        bool whole = true;
        for (const Subject& subject : subjects) {
            const int errorsBefore = errors;
            // A failure is remembered and the loop goes on, so one broken subject costs only its
            // own cell.
            whole &= Guarded([&] {
                if (subject.folder == "models")
                    sitting.OfModel(subject.name);
                else if (subject.folder == "templates")
                    sitting.OfTemplate(subject.name);
                else if (subject.folder == "scenes")
                    sitting.OfScene(subject.name);
                else
                    sitting.OfLevel(subject.name, subject.place);
            });
            sitting.ClearStudio();
            if (errors > errorsBefore)
                std::cerr << "The errors above came while " << subject.folder << '/' << subject.name
                          << " was pictured.\n";
        }
        // The sheet is saved even after failures. The exit code also counts errors logged during
        // `prepare`, which belong to no subject.
        sheet.Compose().Save(output);
        return whole && errors == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

} // namespace brumvex::bake
