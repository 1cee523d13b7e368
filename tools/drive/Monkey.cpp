#include "tools/drive/Monkey.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Inspect.h"

namespace brumvex {
namespace {

// Chances in each frame.
constexpr float kKeyChance = 0.1f;
constexpr float kBackKeyChance = 0.002f;
constexpr float kPointerChance = 0.04f;
constexpr float kWheelChance = 0.005f;
constexpr float kFocusChance = 0.0005f;

/// Where the tagged things of the world that the camera sees stand on the screen, such as the levels on the planet.
std::vector<Vec2> TaggedThingsOnScreen()
{
    std::vector<Vec2> places;
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return places;
    for (const Ref<Collider>& collider : World::FindAll<Collider>()) {
        if (collider->Owner().Tag().empty())
            continue;
        const Vec3 point = camera->WorldToScreenPoint(collider->Position());
        if (point.z > 0 && point.x >= 0 && point.y >= 0 && point.x < float(Screen::Width()) &&
            point.y < float(Screen::Height()))
            places.emplace_back(point.x, point.y);
    }
    return places;
}

} // namespace

void Monkey::Act()
{
    if (_random.Value() < kKeyChance)
        ToggleKey();
    if (_random.Value() < kBackKeyChance) {
        Input::Push(KeyEvent{Key::Escape, true});
        Input::Push(KeyEvent{Key::Escape, false});
    }
    if (_framesUntilRelease > 0)
        MovePointer();
    else if (_random.Value() < kPointerChance)
        PressPointer();
    if (_random.Value() < kWheelChance)
        Input::Push(WheelEvent{_random.Range(-3.0f, 3.0f)});
    if (_random.Value() < kFocusChance) {
        Input::Push(FocusEvent{false});
        Input::Push(FocusEvent{true});
    }
}

void Monkey::LetGo()
{
    for (const Key key : std::exchange(_held, {}))
        Input::Push(KeyEvent{key, false});
    if (std::exchange(_framesUntilRelease, 0) > 0)
        Input::Push(PointerEvent{PointerEvent::Kind::Up, _pointer});
}

void Monkey::ToggleKey()
{
    // The game's own keys, turbo among them, and a few that it does not use.
    static constexpr Key kKeys[] = {Key::Left, Key::Right, Key::A, Key::D, Key::X,     Key::M, Key::Space,
                                    Key::Up,   Key::Down,  Key::W, Key::S, Key::Enter, Key::F1};
    const Key key = kKeys[_random.Range(0, int(std::size(kKeys)))];
    const bool goesDown = _held.insert(key).second;
    if (!goesDown)
        _held.erase(key);
    Input::Push(KeyEvent{key, goesDown});
}

void Monkey::PressPointer()
{
    _pointer = {_random.Value() * float(Screen::Width()), _random.Value() * float(Screen::Height())};
    // Blind presses would seldom find a button, and so seldom leave a screen.
    std::vector<VisibleElement> controls = VisibleElements();
    std::erase_if(controls, [](const VisibleElement& element) { return !element.clickable; });
    if (!controls.empty() && _random.Value() < 0.5f) {
        _pointer = controls[_random.Range(0, int(controls.size()))].rect.Center();
    } else if (_random.Value() < 0.3f) {
        // Nor would they often hit a thing in the world that answers a tap.
        const std::vector<Vec2> things = TaggedThingsOnScreen();
        if (!things.empty())
            _pointer = things[_random.Range(0, int(things.size()))];
    }

    const bool drags = _random.Value() < 0.3f;
    _dragStep = drags ? _random.InsideCircle() * 40.0f : Vec2(0);
    _framesUntilRelease = _random.Range(1, drags ? 40 : 6);
    Input::Push(PointerEvent{PointerEvent::Kind::Down, _pointer});
}

void Monkey::MovePointer()
{
    _pointer += _dragStep;
    Input::Push(PointerEvent{--_framesUntilRelease > 0 ? PointerEvent::Kind::Move : PointerEvent::Kind::Up, _pointer});
}

} // namespace brumvex
