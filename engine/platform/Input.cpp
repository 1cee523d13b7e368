/*
 * Turns queued events into the state of keys, touches and text for one frame. Push only queues; in
 * the Input phase BeginFrame clears what lasts a single frame, then hands events to the Take
 * overloads until one answers false. That event and those behind it stay queued in order, so a
 * change that would hide an earlier one is seen a frame later. The Input functions read the one
 * InputState that State returns.
 */
#include "engine/platform/Input.h"

#include "engine/scene/Engine.h"

#include <bitset>
#include <deque>

namespace brumvex {
namespace {

using KeySet = std::bitset<static_cast<std::size_t>(Key::RightAlt) + 1>;

class InputState {
public:
    InputState()
    {
        // The callback holds this, so the object must stay at its address.
        Engine::Current().On(Phase::Input).Add(nullptr, [this] { BeginFrame(); });
    }

    // The pointer leads into the vector and is good only until a touch is added or erased.
    Touch* Find(int id)
    {
        const auto found = std::ranges::find(touches, id, &Touch::id);
        return found == touches.end() ? nullptr : &*found;
    }

    std::deque<InputEvent> queue;
    KeySet held, pressed, released, typed;
    std::vector<Touch> touches;
    Vec2 mouse{0, 0};
    float wheel = 0;
    std::string text;
    bool multiTouch = true;

private:
    void BeginFrame()
    {
        pressed = released = typed = {};
        wheel = 0;
        text.clear();
        // Touches that ended were listed for their last frame. They go before new events are
        // taken, so that their ids can begin again.
        std::erase_if(touches, std::mem_fn(&Touch::IsOver));
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {0, 0};
        }
        while (!queue.empty() && std::visit([this](const auto& event) { return Take(event); }, queue.front()))
            queue.pop_front();
    }

    // Each of these answers false if the event must wait for the next frame.

    bool Take(const KeyEvent& event)
    {
        const auto key = static_cast<std::size_t>(event.key);
        // The key is already in that state: a repeat only counts as typed, and a second release
        // changes nothing.
        if (held[key] == event.down) {
            typed[key] = typed[key] || (event.down && event.repeat);
            return true;
        }
        // A press, release and press queued together take three frames: the release waits because
        // pressed is set, the second press because released is.
        if (pressed[key] || released[key])
            return false;
        held[key] = typed[key] = pressed[key] = event.down;
        released[key] = !event.down;
        return true;
    }

    bool Take(const PointerEvent& event)
    {
        Touch* touch = Find(event.id);
        // A touch that has just begun or ended takes nothing more in this frame, so its start is
        // seen before any movement or release.
        if (touch && (touch->phase == TouchPhase::Began || touch->IsOver()))
            return false;
        if (event.id == 0)
            mouse = event.position;

        // Moves and releases without a known touch are dropped. That covers hovering, and the
        // later events of a finger that was ignored when it landed.
        if (!touch) {
            if (event.kind == PointerEvent::Kind::Down && (multiTouch || touches.empty()))
                touches.push_back({.id = event.id, .position = event.position, .start = event.position});
            return true;
        }
        // The last movement gets a frame of its own, or a quick drag would be taken for a tap.
        MoveTo(*touch, event.position);
        if (event.kind != PointerEvent::Kind::Up)
            return true;
        // A release 20 pixels from the start first shows as Moved and waits. In the next frame the
        // phase is Stationary again and the position is unchanged, so the touch ends. A release 3
        // pixels away ends at once.
        if (touch->phase == TouchPhase::Moved)
            return false;
        touch->phase = TouchPhase::Ended;
        return true;
    }

    bool Take(const WheelEvent& event)
    {
        wheel += event.notches;
        return true;
    }

    bool Take(const TextEvent& event)
    {
        text += event.text;
        return true;
    }

    bool Take(FocusEvent event)
    {
        if (!event.focused) {
            const auto changed = [](const Touch& touch) { return touch.phase == TouchPhase::Began || touch.IsOver(); };
            // Losing the focus would overwrite these phases and release keys that were just
            // pressed, so it waits until they have had their frame.
            if (pressed.any() || std::ranges::any_of(touches, changed))
                return false;
            // The exchange empties held and passes its keys on; keys that had already gone up in
            // this frame stay in released.
            released |= std::exchange(held, {});
            for (Touch& touch : touches)
                touch.phase = TouchPhase::Canceled;
        }
        Engine::Current().SetFocused(event.focused);
        return true;
    }

    static void MoveTo(Touch& touch, Vec2 position)
    {
        // Once set, dragging stays set, even if the finger returns to its start.
        touch.dragging |= glm::distance(position, touch.start) > Input::kDragThreshold;
        if (!touch.dragging || position == touch.position)
            return;
        touch.phase = TouchPhase::Moved;
        // Several moves can fall into one frame, so they add up. The first step includes the
        // distance held back: from x 100, a move to 104 changes nothing, and one to 107 then gives
        // a delta of 7.
        touch.delta += position - touch.position;
        touch.position = position;
    }
};

InputState& State()
{
    return Service<InputState>();
}

} // namespace

std::optional<Key> KeyByName(std::string_view name)
{
    // The letter is taken as unsigned, since tolower is undefined for negative values other than
    // EOF.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const Key key : EnumValues<Key>()) {
        const std::string known = EnumName(key);
        // The second test lets "3" find Digit3; the full name matches by the first.
        if (key != Key::None && (std::ranges::equal(name, known, {}, lower, lower) || known == "Digit" + std::string(name)))
            return key;
    }
    return std::nullopt;
}

bool Input::Held(Key key)
{
    return State().held[static_cast<std::size_t>(key)];
}

bool Input::Pressed(Key key)
{
    return State().pressed[static_cast<std::size_t>(key)];
}

bool Input::Released(Key key)
{
    return State().released[static_cast<std::size_t>(key)];
}

bool Input::Typed(Key key)
{
    return State().typed[static_cast<std::size_t>(key)];
}

bool Input::AnyPressed()
{
    return State().pressed.any();
}

// The span shows the live vector, so it should not be kept beyond the frame.
std::span<const Touch> Input::Touches()
{
    return State().touches;
}

Vec2 Input::MousePosition()
{
    // The touch's position stands still until the threshold is passed, so it can differ from the
    // raw mouse position by up to 5 pixels.
    const Touch* touch = State().Find(0);
    return touch ? touch->position : State().mouse;
}

bool Input::MouseHeld()
{
    const Touch* touch = State().Find(0);
    return touch && !touch->IsOver();
}

bool Input::MousePressed()
{
    const Touch* touch = State().Find(0);
    return touch && touch->phase == TouchPhase::Began;
}

// Also true when the touch was canceled, as by a loss of focus.
bool Input::MouseReleased()
{
    const Touch* touch = State().Find(0);
    return touch && touch->IsOver();
}

float Input::Wheel()
{
    return State().wheel;
}

const std::string& Input::TypedText()
{
    return State().text;
}

bool Input::MultiTouch()
{
    return State().multiTouch;
}

// Looked at only when a touch lands, so fingers already down stay.
void Input::SetMultiTouch(bool on)
{
    State().multiTouch = on;
}

void Input::Push(InputEvent event)
{
    State().queue.push_back(std::move(event));
}

bool Input::HasPending()
{
    return !State().queue.empty();
}

} // namespace brumvex
