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
