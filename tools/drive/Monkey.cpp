#include "tools/drive/Monkey.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Inspect.h"

namespace brumvex {
namespace {

// Chances in each frame.
constexpr float kKeyChance = 0.1f;
constexpr float kBackKeyChance = 0.002f;
constexpr float kPointerChance = 0.04f;
constexpr float kWheelChance = 0.005f;
constexpr float kFocusChance = 0.0005f;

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
    static constexpr Key kKeys[] = {Key::Left, Key::Right, Key::Up,    Key::Down,  Key::A, Key::D,
                                    Key::W,    Key::S,     Key::Space, Key::Enter, Key::F1};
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
    if (!controls.empty() && _random.Value() < 0.5f)
        _pointer = controls[_random.Range(0, int(controls.size()))].rect.Center();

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
