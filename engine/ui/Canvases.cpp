#include "engine/ui/Canvases.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/text/GlyphCache.h"

namespace brumvex {
namespace {

/// Text, shadows and particles may reach this many units beyond their widget.
constexpr float kOverhang = 64;

bool MayShow(const Appearance& appearance)
{
    if (appearance.tint.a <= 0)
        return false;
    if (!appearance.clip)
        return true;
    const Rect rect = Insets{-kOverhang, -kOverhang, -kOverhang, -kOverhang}.Shrink(appearance.widget->LastRect());
    const Vec2 size = Overlap(BoundsOf(rect, appearance.matrix), *appearance.clip).Size();
    return size.x > 0 && size.y > 0;
}

} // namespace

Canvases::Canvases()
{
    Service<PointerRouter>();
    Engine::Current().On(Phase::Layout).Add(this, &Canvases::Arrange);
    Engine::Current().On(Phase::DrawInterface).Add(this, &Canvases::Draw);
}

void Canvases::Add(Canvas& canvas)
{
    std::erase_if(_canvases, std::logical_not{});
    _canvases.emplace_back(canvas);
}

void Canvases::Arrange()
{
    for (const auto& canvas : _canvases)
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRoot())
            Guarded([&] { canvas->Arrange(false); });
}

std::vector<Appearance> Canvases::Shown(Flattener::For purpose) const
{
    Flattener flattener(purpose);
    for (const auto& canvas : _canvases)
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRoot())
            flattener.Add(canvas->GetWidget(), canvas->Owner().WorldMatrix(), canvas->order);
    return flattener.Take();
}

void Canvases::Draw()
{
    // The window may have been resized since the frame ended.
    Arrange();
    Service<GlyphCache>().Tidy();

    _quads.Clear();
    for (const Appearance& appearance : Shown(Flattener::For::Eye)) {
        if (!MayShow(appearance))
            continue;
        if (appearance.clip)
            _quads.PushClip(appearance.clip->min, appearance.clip->max);
        Guarded([&] { Flattener::Paint(appearance, _quads, Canvas::Scale(), true); });
        if (appearance.clip)
            _quads.PopClip();
    }
    _quads.DrawOnScreen();
}

} // namespace brumvex
