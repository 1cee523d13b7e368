#include "engine/scene/Component.h"

#include "engine/base/Services.h"
#include "engine/scene/SequenceRun.h"
#include "engine/scene/Stage.h"

namespace brumvex {

Component::~Component() = default;

void Component::SetEnabled(bool enabled)
{
    if (std::exchange(_enabled, enabled) == enabled || !_owner)
        return;
    if (enabled)
        Service<Stage>().Wake(*this);
    else
        Service<Stage>().Sleep(*this);
}

SequenceHandle Component::StartSequence(Sequence sequence)
{
    if (!_owner->IsActive() || IsGone())
        return {};

    const auto run = std::make_shared<SequenceRun>();
    std::erase_if(_sequences, [](const auto& started) { return started.expired(); });
    _sequences.push_back(run);
    Service<Sequences>().Add(run);
    run->Push(std::move(sequence));
    run->Resume();
    return SequenceHandle(run);
}

void Component::StopSequences()
{
    for (const auto& run : std::exchange(_sequences, {}))
        SequenceHandle(run).Stop();
}

void Component::WatchObject()
{
    _watching = true;
    if (_owner) {
        _owner->_watched = true;
        _owner->NoteWatchers();
    }
}

// A component that does not override a report's callback is told once, and the object knows it from then on.

void Component::StopHearing(Heard report)
{
    _heard &= std::uint8_t(~(1u << int(report)));
    if (_owner)
        _owner->NoteHearers();
}

void Component::OnTriggerEnter(Collider& /*other*/)
{
    StopHearing(Heard::TriggerEnter);
}

void Component::OnTriggerStay(Collider& /*other*/)
{
    StopHearing(Heard::TriggerStay);
}

void Component::OnTriggerExit(Collider& /*other*/)
{
    StopHearing(Heard::TriggerExit);
}

void Component::OnCollisionEnter(const Collision& /*collision*/)
{
    StopHearing(Heard::ContactEnter);
}

void Component::OnCollisionStay(const Collision& /*collision*/)
{
    StopHearing(Heard::ContactStay);
}

void Component::OnCollisionExit(const Collision& /*collision*/)
{
    StopHearing(Heard::ContactExit);
}

// A component that does not override a repeated step is called once, and costs nothing after that.

void Component::OnStep()
{
    _wantedTicks &= ~Stage::BitOf(Stage::Tick::Step);
}

void Component::OnFrame()
{
    _wantedTicks &= ~Stage::BitOf(Stage::Tick::Frame);
}

void Component::OnLateFrame()
{
    _wantedTicks &= ~Stage::BitOf(Stage::Tick::LateFrame);
}

} // namespace brumvex
