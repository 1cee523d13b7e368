/*
 * Measures the picture rate and draws it in two forms, a window and a button. Each component feeds
 * its own sampler once per logic frame and draws from the GUI event, to which it is bound only
 * while enabled.
 */
#include "game/devtools/overlay/FrameRate.h"

#include "engine/platform/Screen.h"
#include "engine/render/DebugGui.h"
#include "engine/scene/Register.h"

namespace brumvex {

REGISTER_COMPONENT(HUDFPS)

void FrameRateSampler::CountFrame(float interval)
{
    // The logic never drops a frame, so what counts is the pictures that the window shows. Without one there are none.
    _sum += Screen::FrameRate() > 0 ? Screen::FrameRate() : Time::kFramesPerSecond;
    // The interval is counted in logic frames: at 60 a second, 0.5 means 30 calls. An interval of
    // 0 gives a sample on each call, and the divisor below is still at least 1.
    if (++_frames < RoundToInt(interval * Time::kFramesPerSecond))
        return;
    _rate = std::exchange(_sum, 0) / float(std::exchange(_frames, 0));
    // Each sample is rounded before it is added, so Average works on whole numbers.
    _total += RoundToInt(_rate);
    ++_samples;
}

std::string HUDFPS::Caption() const
{
    if (_sampler.Rate() == 0)
        return " FPS\n AVR";
    // The clamp matters because the formatter throws on a negative precision.
    return fmt::format("{:.{}f} FPS\n{} AVR", _sampler.Rate(), std::clamp(nbDecimal, 0, 10), _sampler.Average());
}

void HUDFPS::OnEnable()
{
    DebugGui::OnGui().Add(this, &HUDFPS::Draw);
}

void HUDFPS::OnDisable()
{
    DebugGui::OnGui().RemoveAll(this);
}

void HUDFPS::Draw() const
{
    constexpr Color kSmooth{0.3f, 1, 0.3f};
    constexpr Color kRough{1, 0.9f, 0.2f};
    constexpr Color kSlow{1, 0.3f, 0.3f};
    const float rate = _sampler.Rate();
    const float height = float(Screen::Height());

    const auto window = allowDrag ? DebugGui::Window : DebugGui::Box;
    window("##FPS", startRect, {height / 5, 0}, [&] {
        // The limits differ: exactly 50 is green, but exactly 30 is red. White stands for no
        // sample yet, or for colouring turned off.
        DebugGui::SetTint(!updateColor || rate == 0 ? kWhite : rate >= 50 ? kSmooth : rate > 30 ? kRough : kSlow);
        DebugGui::SetFontSize(std::floor(height / 30));
        DebugGui::Label(Caption());
        DebugGui::SetTint(kWhite);
    });
}

void FPSMetter::Show(bool active)
{
    Owner().SetActive(active);
    // Time spent hidden should not count, so the average starts anew.
    if (active)
        FPS();
}

void FPSMetter::OnEnable()
{
    DebugGui::OnGui().Add(this, &FPSMetter::Draw);
}

void FPSMetter::OnDisable()
{
    DebugGui::OnGui().RemoveAll(this);
}

void FPSMetter::OnFrame()
{
    constexpr float kInterval = 0.5f;
    _sampler.CountFrame(kInterval);
}

void FPSMetter::Draw()
{
    DebugGui::Box("Frame-rate meter", {0, 30}, {0, 0}, [this] {
        if (DebugGui::Button(fmt::format("{} / {}###Restart", FramesPerSec(), FramesPerLev()), {100, 100}))
            FPS();
    });
}

} // namespace brumvex
