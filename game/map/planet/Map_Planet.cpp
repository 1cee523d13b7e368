/*
 * Builds the planet's map from road data and keeps it in step with the player's progress and the
 * camera. Build lays roads, level buttons, blocks and UFOs on the sphere once, and Init then fills
 * them with state from Progress. Each late frame OnLateFrame switches off what the planet hides
 * and fades clouds that stand before buttons, using the lists that Build collected. The buttons,
 * blocks and stars read their state from the progress and pass it to their animators. The strip of
 * stages at the end is independent of the planet and is told its state by its caller.
 */
#include "game/map/planet/Map_Planet.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/GltfFile.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Register.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldCanvas.h"
#include "game/core/Game.h"
#include "game/core/config/GameConstants.h"
#include "game/core/toolkit/CustomExtensions.h"
#include "game/level/MissionsConfig.h"
#include "game/map/BlockLevels.h"
#include "game/map/Map_Controller.h"
#include "game/map/RocketParts.h"
#include "game/map/RocketPartsConfig.h"
#include "game/map/interface/PlanetMarkers.h"
#include "game/map/planet/MapCameraRotator.h"
#include "game/map/planet/Map_GiftboxOnLevel.h"
#include "game/progress/CarsSection.h"
#include "game/progress/GameSection.h"
#include "game/progress/LevelsSection.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <span>
#include <tuple>

namespace brumvex {

REGISTER_COMPONENT(MapLevelStar)
REGISTER_COMPONENT(MapLevelStarsController)
REGISTER_COMPONENT(Map_Level_Item)
REGISTER_COMPONENT(Map_Level_Block)
REGISTER_COMPONENT(Map_Planet)
REGISTER_COMPONENT(ItmLevelProgress)
REGISTER_COMPONENT(ItmLevelConnector)

namespace {

constexpr float kStarFillDelay = 0.5f;
constexpr float kCompleteStageDelay = 0.25f;
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
/// How far past the horizon a button still counts as seen, for its stars and the car stand higher than it.
constexpr float kBeyondHorizon = 0.08f;
/// How far under the surface on which things stand the planet is solid all round, for its sea is a sphere of facets.
constexpr float kSolidBelow = 0.45f;
/// Further in than that, a corner hidden past the horizon cannot reach out again when its outline swells it, units:
/// over twice the outline's width where the planet's rim stands.
constexpr float kOutlineMargin = 0.1f;

/// Whether a ball, seen from an eye outside it, hides a point.
bool HiddenBy(Vec3 eye, Vec3 centre, float radius, Vec3 point)
{
    // The ball's centre is projected on the ray to the point, and half the chord is taken off to
    // get where the ray enters the ball. From an eye 10 units from the centre of a ball of radius
    // 6, a ray through the centre has nearest 10 and enters at 4, so a point 4 or more units away
    // is hidden. Points inside the ball count as hidden too.
    const Vec3 sight = point - eye;
    const float length = Length(sight);
    if (length <= 0)
        return false;
    const Vec3 along = sight / length;
    const float nearest = Dot(centre - eye, along);
    const float missBy = SqrLength(centre - eye) - nearest * nearest;
    // The first test drops a ball that lies behind the eye. The second drops a ray that misses or
    // just grazes it, and so keeps the square root below from a negative argument.
    if (nearest <= 0 || missBy >= radius * radius)
        return false;
    return length >= nearest - std::sqrt(radius * radius - missBy);
}

/// How far a cloud keeps from the line of sight to a button, beyond its own half width, units: about a button's radius.
constexpr float kCloudClearance = 1.0f;
constexpr float kCloudFadeSeconds = 0.4f;

/// Whether a ball of this centre and radius lies on the line of sight from an eye to a point, before it.
bool Covers(Vec3 centre, float reach, Vec3 eye, Vec3 point)
{
    const Vec3 sight = point - eye;
    // The share is 0 at the eye and 1 at the point, so a ball whose centre projects beyond either
    // end does not count. The lower bound on the divisor keeps an eye standing on the point from
    // dividing by zero.
    const float share = Dot(centre - eye, sight) / std::max(SqrLength(sight), 1e-6f);
    return share > 0 && share < 1 && Length(eye + sight * share - centre) < reach;
}

/// Whether a ball hides all of a box, carried into the world by a matrix, from an eye outside it. What a ball hides
/// is convex (the ball and the cone of its shadow, which touch along the horizon), so it hides the box when it hides
/// the box's corners.
bool HiddenBy(Vec3 eye, Vec3 centre, float radius, const Bounds& box, const Mat4& toWorld)
{
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the corner: 5 is binary 101 and takes the largest x,
        // the smallest y and the largest z.
        const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        if (!HiddenBy(eye, centre, radius, Vec3(toWorld * Vec4(point, 1))))
            return false;
    }
    return true;
}

/// Whether a ball hides every one of these points, carried into the world by a matrix, from an eye outside it.
bool HiddenBy(Vec3 eye, Vec3 centre, float radius, std::span<const Vec3> points, const Mat4& toWorld)
{
    // The test stops at the first point that shows. With the furthest corners sorted to the front,
    // a patch that is in view is usually settled after a few points.
    return std::ranges::all_of(
        points, [&](Vec3 point) { return HiddenBy(eye, centre, radius, Vec3(toWorld * Vec4(point, 1))); });
}

/// The corners of each patch of a model that is baked in patches, by the patch's mesh, each corner once and the
/// furthest from the model's middle first (those that show first over the horizon). Nothing for other meshes.
std::map<std::string, std::vector<Vec3>> PatchCornersOf(std::string_view model)
{
    std::map<std::string, std::vector<Vec3>> corners;
    // The packed model is preferred and the plain one is the fallback. With neither, the map stays
    // empty, and Build then leaves the patches to the test of their boxes alone.
    auto file = Content::FindFile(fmt::format("models/{}.glb.gz", model));
    if (!file)
        file = Content::FindFile(fmt::format("models/{}.glb", model));
    if (!file)
        return corners;
    const GltfFile gltf(*file);
    for (const GltfFile::Entry& entry : gltf.Tree()) {
        if (entry.mesh < 0 || entry.parent < 0 || !entry.name.starts_with("Patch"))
            continue;
        // The patches turn about the model's middle and are not moved from it.
        std::vector<Vec3>& own = corners[fmt::format("{}#{}", model, entry.name)];
        // The key must be spelled exactly as the renderer's mesh name, model then # then the
        // entry's name, because Build looks the corners up by that name.
        for (const Triangles& triangles : gltf.TrianglesOf(entry.mesh))
            for (const Triangles::Vertex& vertex : triangles.vertices)
                own.push_back(vertex.position);
        const auto order = [](Vec3 a, Vec3 b) {
            // The lengths stand on swapped sides, which sorts them from large to small, while x
            // and y sort upwards. Equal neighbours are then dropped, since triangles share
            // corners.
            return std::tuple(SqrLength(b), a.x, a.y) < std::tuple(SqrLength(a), b.x, b.y);
        };
        std::ranges::sort(own, order);
        own.erase(std::ranges::unique(own).begin(), own.end());
    }
    return corners;
}

// Takes latitude in x and longitude in y, both in degrees, and gives a unit vector. Latitude 0 and
// longitude 0 give (0, 0, 1), longitude 90 on the equator gives (1, 0, 0), and latitude 90 gives
// straight up.
Vec3 DirectionOf(Vec2 latLon)
{
    const float lat = latLon.x / kDegrees;
    const float lon = latLon.y / kDegrees;
    return {std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
}

Vec2 LatLonOf(Vec3 direction)
{
    // Undoes DirectionOf for a vector of any length but zero. The clamp is for rounding: a y a
    // hair over 1 would make asin return NaN.
    const Vec3 d = Normalized(direction);
    return {std::asin(std::clamp(d.y, -1.f, 1.f)) * kDegrees, std::atan2(d.x, d.z) * kDegrees};
}

/// A road as points on the unit sphere, with the distance travelled to each.
struct SurfacePath {
    std::vector<Vec3> points;
    std::vector<float> lengths;

    explicit SurfacePath(const std::vector<Vec2>& latLons)
    {
        float travelled = 0;
        for (const Vec2 latLon : latLons) {
            const Vec3 point = DirectionOf(latLon);
            // Distances are angles in radians between neighbouring points, so a quarter of the way
            // round adds about 1.571. Callers multiply by the planet's radius to get units. The
            // clamp keeps acos within its domain when two points coincide.
            if (!points.empty())
                travelled += std::acos(std::clamp(Dot(points.back(), point), -1.f, 1.f));
            points.push_back(point);
            lengths.push_back(travelled);
        }
    }

    float Length() const { return lengths.empty() ? 0 : lengths.back(); }

    /// The point that lies that share of the way along.
    Vec3 At(float share) const
    {
        if (points.size() < 2)
            return points.empty() ? kUp : points.front();
        // Finds the stretch that holds the wanted distance and turns along it. With lengths 0, 0.2
        // and 0.6, a share of 0.5 wants 0.3, so i stops at 2 and t is 0.1 / 0.4 = 0.25. Two equal
        // points give a stretch of no length, and t is then 0 instead of a division by zero.
        const float wanted = Clamp01(share) * Length();
        std::size_t i = 1;
        while (i + 1 < lengths.size() && lengths[i] < wanted)
            ++i;
        const float span = lengths[i] - lengths[i - 1];
        const float t = span > 0 ? (wanted - lengths[i - 1]) / span : 0;
        return Normalized(Slerp(points[i - 1], points[i], t));
    }
};

} // namespace

// --- Stars ---------------------------------------------------------------------------------------------------------

void MapLevelStar::OnCreate()
{
    if (_animator)
        _animator->keepState = true;
}

void MapLevelStar::SetFilled()
{
    // Goes to the filled state with no fade, for a star earned before. AnimFilled sets the flag
    // instead and leaves the change to the animator's own transition.
    if (_animator)
        _animator->CrossFade(ANIM_STATE_STAR_ON, 0);
}

void MapLevelStar::AnimFilled()
{
    if (_animator)
        _animator->SetBool(GameConstants::AnimatorParam_IsOn, true);
}

void MapLevelStarsController::SetModel(const Model& model)
{
    // The whole row goes off first, so stars left from an earlier model do not stay, and a locked
    // level ends up with none.
    for (const Ref<MapLevelStar>& star : _stars) {
        if (star)
            star->Disable();
    }
    if (!model.isUnlockedLevel)
        return;

    // A level of one stage shows its star in the middle of the row.
    std::vector<Ref<MapLevelStar>> shown;
    if (model.maxStars == 1 && _stars.size() > 1)
        shown.push_back(_stars[1]);
    else
        shown = _stars;

    // Counts from 1 to compare directly with the number of stars earned: with 3 stages and 2
    // stars, the first two are filled and the third is shown empty.
    for (int i = 1; i <= int(shown.size()); ++i) {
        const Ref<MapLevelStar>& star = shown[i - 1];
        if (!star)
            continue;
        // Surplus stars of a row longer than the level would index past its stages.
        if (i > model.maxStars)
            continue;
        star->Enable();
        // The list of flags may be shorter than the row, hence the bound. A star due for its
        // animation is left unfilled here even if it is already counted as earned, so that there
        // is something to animate.
        const bool needAnim = i - 1 < int(model.stars.size()) && model.stars[i - 1].isNeedAnim;
        if (needAnim)
            StartSequence(AnimFilledLater(star));
        else if (model.currentActiveStars >= i)
            star->SetFilled();
    }
}

Sequence MapLevelStarsController::AnimFilledLater(Ref<MapLevelStar> star)
{
    co_await Seconds(kStarFillDelay);
    // The star may be gone by the time the wait is over, so it is tested again.
    if (star)
        star->AnimFilled();
}

// --- Level button --------------------------------------------------------------------------------------------------

void Map_Level_Item::OnCreate()
{
    if (LevelNext_Animator)
        LevelNext_Animator->keepState = true;
    if (BossIcoAnimator)
        BossIcoAnimator->keepState = true;
}

void Map_Level_Item::OnEnable()
{
    // Needs Pack and Level, which Build sets while the button is still switched off. Enabling the
    // button earlier would look up the wrong level.
    Init_RocketPart();
}

void Map_Level_Item::OnDisable()
{
    if (!_existConfeti)
        return;
    if (const Ref<Map_Controller> map = Map_Controller::Instance())
        map->DestoyConfeti();
}

const LevelDesign* Map_Level_Item::LevelInfo()
{
    // Only a level that was found is remembered. Pack and Level must not change after that, or the
    // old design would still be returned, while a failed lookup is tried again on the next call.
    if (!_levelInfo)
        _levelInfo = LevelsConfig::Instance().FindLevel(Pack, Level);
    return _levelInfo;
}

void Map_Level_Item::ReInit()
{
    const Progress::Levels& levels = Progress::levels();
    // Reads the state afresh from the progress, so it can be called again after any change there.
    // A level without a record is treated as not complete and with no stars.
    IsLocked = !levels.IsUnlockedLevel(Pack, Level);
    const Progress::Levels::LevelClass* record = levels.GetLevel(Pack, Level);

    Ref<Map_Planet> planet;
    if (const Ref<Map_Controller> map = Map_Controller::Instance())
        planet = map->GetCurrentPlanet();
    if (!planet)
        planet = Owner().GetInParent<Map_Planet>();

    // A material that the planet does not have leaves the button with the one it wears.
    const auto setMaterial = [&](const Material& material) {
        if (MeshRendererBtn && material)
            MeshRendererBtn->material = material;
    };

    SetBossIcoAnimatorState(false);
    // A locked level comes first whatever its record says. A complete level with LevelNextAnim
    // still set keeps the unlocked material, and one without it gets the complete material. The
    // boss's mark is on for levels not yet beaten and off for complete ones.
    if (IsLocked) {
        if (planet)
            setMaterial(planet->MatLoked);
        SetBossIcoAnimatorState(true);
    } else if (record && record->Complate) {
        SetBossIcoAnimatorState(false);
        // The completed look comes with the next-level celebration.
        if (planet)
            setMaterial(record->LevelNextAnim ? planet->MatUnLoked : planet->MatComplete);
        if (!record->LevelNextAnim)
            StartSequence(SetCompleteMaterialNextFrame());
    } else {
        if (planet)
            setMaterial(planet->MatUnLoked);
        SetBossIcoAnimatorState(true);
    }

    if (SpriteProgress)
        SpriteProgress->SetActive(false);
    if (Pack >= 0 && LevelText)
        LevelText->SetText(MissionsConfig::Instance().GetPackSimbol(Pack) + std::to_string(Level));

    // Leaving here also leaves the runtime's animation flags unread, so they are still set for a
    // later call.
    if (!_starsController)
        return;
    MapLevelStarsController::Model model;
    model.isUnlockedLevel = !IsLocked;
    model.currentActiveStars = record ? record->StarsCurrent : 0;
    const LevelDesign* design = LevelInfo();
    model.maxStars = design ? int(design->Stages.size()) : 0;
    if (Game::Level* runtime = Game::GetLevel(Pack, Level)) {
        for (Game::Level::Star& star : runtime->stars) {
            model.stars.push_back({star.isNeedAnimAtMap});
            // Reading the flag uses it up, so the filling plays for one refresh only. On the next
            // ReInit the same star is drawn filled at once, if the record counts it.
            star.isNeedAnimAtMap = false;
        }
    }
    _starsController->SetModel(model);
}

Sequence Map_Level_Item::SetCompleteMaterialNextFrame()
{
    // ReInit has set this material already. Setting it again a frame later lets it win over a
    // change made in between, and the planet is looked up anew because the current one may have
    // changed during the wait.
    co_await NextFrame();
    Ref<Map_Planet> planet = Owner().GetInParent<Map_Planet>();
    if (const Ref<Map_Controller> map = Map_Controller::Instance())
        planet = map->GetCurrentPlanet();
    if (planet && MeshRendererBtn && planet->MatComplete)
        MeshRendererBtn->material = planet->MatComplete;
}

void Map_Level_Item::Init_RocketPart()
{
    Progress::Game& game = Progress::game();
    const LevelDesign* design = LevelInfo();
    if (!_isInitedRocketPart && design && design->RocketPartID != -1) {
        // Runs from each OnEnable, so the flag keeps a button that is switched off and on from
        // hanging a second part on the connector. It is set before the progress is asked, so a
        // missing record is not retried either.
        _isInitedRocketPart = true;
        const int id = design->RocketPartID;
        if (Progress::Game::RocketPart* part = game.GetRocketPart(id, false)) {
            if (!part->IsFound) {
                const RocketPartsConfig::Part* config = RocketPartsConfig::Instance().GetPart(id);
                if (RocketPart_Connector && config && !config->PathPart.empty()) {
                    RocketPart_Connector->SetActive(true);
                    Instantiate(Template(config->PathPart), RocketPart_Connector);
                }
                // Before the rocket is destroyed the part waits for its fall.
                if (game.Tutorial_RocketDestroy_Cinematic_Compleate && animatorRocket)
                    animatorRocket->CrossFade("idle", 0);
            } else if (!part->IsAnimateOnMap) {
                // Marked before it is shown, so the same found part is not presented again the
                // next time a map button asks.
                part->IsAnimateOnMap = true;
                Map_UI_RocketPart_Presentation::ShowOnMap(id);
            }
        }
    }
    // The first part is announced by the rocket's destruction, not by a presentation.
    if (Progress::Game::RocketPart* first = game.GetRocketPart(1, true); first && first->IsFound)
        first->IsAnimateOnMap = true;
}

void Map_Level_Item::PlayAnimFallRocketPart(AnimFallRocketPartType type)
{
    // The type is used as an index, so its values must run from 0 to 3 in the order of these
    // flags.
    static constexpr const char* kFlags[] = {"is_01", "is_02", "is_03", "is_04"};
    if (animatorRocket)
        animatorRocket->SetBool(kFlags[int(type)], true);
}

void Map_Level_Item::SetBossIcoAnimatorState(bool on)
{
    if (BossIcoAnimator)
        BossIcoAnimator->SetBool(GameConstants::AnimatorParam_IsOn, on);
}

void Map_Level_Item::SetLevelNext_Animator()
{
    if (LevelNext_Animator)
        LevelNext_Animator->SetTrigger("is_COMPLETE");
}

// --- Road block ----------------------------------------------------------------------------------------------------

void Map_Level_Block::OnEnable()
{
    const Progress::Levels::LockedBlock* entry = Progress::levels().GetLockedBlockByID(ID);
    // A block without an entry in the progress counts as locked. For one opened earlier the
    // animator goes to the open state without a fade, so the opening does not play again each time
    // the map is shown.
    if (Animator) {
        const bool unlocked = entry && entry->IsUnlocked;
        Animator->SetBool("is_LOCKED", !unlocked);
        if (unlocked)
            Animator->CrossFade("UNLOCKED", 0);
    }
    RefreshArrow();
}

bool Map_Level_Block::IsUnlock() const
{
    const Progress::Levels::LockedBlock* entry = Progress::levels().GetLockedBlockByID(ID);
    return entry && entry->IsUnlocked;
}

void Map_Level_Block::RefreshArrow()
{
    if (!AnimatorArrow)
        return;
    const LevelsConfig::PackAndLevel barred = LevelsConfig::Instance().GetPackAndLevelByBlockedId(ID);
    const bool canPay = BlockLevels::Instance().GetCanByuBlockById(ID);
    // The arrow invites the player to pay, so it needs three things at once: the level behind is
    // not marked as coming soon, the block is still shut, and it can be paid for now. The last can
    // change without this block knowing, which is why the planet can refresh the arrows together.
    AnimatorArrow->SetBool(GameConstants::AnimatorParam_IsOn, !barred.LockedCommingSoon && !IsUnlock() && canPay);
}

// Only shows the opening. The arrow goes by the progress and not by the animator, so the unlocking
// has to be recorded before this call for the arrow to go out.
void Map_Level_Block::PlayAnimationUnlockBlockLevel()
{
    if (Animator)
        Animator->SetBool("is_LOCKED", false);
    RefreshArrow();
}

void Map_Level_Block::PressButton()
{
    if (OnBlockPress)
        OnBlockPress(ID);
}

// --- Planet --------------------------------------------------------------------------------------------------------

Quat Map_Planet::SurfacePose(Vec2 latLon)
{
    // Latitude 90 gives an x angle of 0 and the equator gives -90, which tips the local up axis
    // from the pole down to the equator so that it points away from the centre. The camera's pivot
    // uses the same axis, so one rotation can both stand a thing up and aim the camera at it.
    return Euler(latLon.x - 90, latLon.y + 180, 0);
}

void Map_Planet::OnCreate()
{
    Build();
    ShowUFOs();
}

void Map_Planet::Build()
{
    if (_built)
        return;
    // OnCreate and Init both call Build, and whichever comes first does the work. A second pass
    // would double the roads, the buttons and the lists.
    _built = true;
    const Ref<Object> parent = surface ? surface : Ref<Object>(&Owner());
    const LevelsConfig& config = LevelsConfig::Instance();

    // Made switched off, so that each is told what it is before it starts.
    const auto place = [&](const Template& what, Vec3 direction, float height = 0) -> Object& {
        Object& made = InstantiateInactive(what.Original(), parent);
        // The direction must be a unit vector from the planet's centre, since the radius is what
        // scales it out to the surface.
        made.SetPosition(Owner().Position() + direction * (radius + height));
        made.SetRotation(SurfacePose(LatLonOf(direction)));
        return made;
    };

    // The rotation of a button or a block is the camera's pose over it. Near a land's southern or northern shore
    // that pose looks at a point nearer the middle of the land, so that the land fills the view and not the sea
    // beyond; what stands there stays upright.
    const auto lookFromTheBand = [&](Object& made, Vec3 direction) {
        const Vec2 latLon = LatLonOf(direction);
        // With a band from -30 to 40, a button at latitude 55 takes the view of latitude 40 at its
        // own longitude, while one at latitude 20 is left as it is. The lower bound must not
        // exceed the upper.
        const Vec2 looked{std::clamp(latLon.x, viewLatitudes.x, viewLatitudes.y), latLon.y};
        if (looked.x == latLon.x)
            return;
        // The upright rotation is read before the parent turns. Each child is then given that
        // rotation combined with its local one, which cancels the parent's tilt for what is seen.
        const Quat standing = made.Rotation();
        made.SetRotation(SurfacePose(looked));
        for (Object* child : made.Children())
            child->SetRotation(standing * child->LocalRotation());
    };

    const auto layRoad = [&](const SurfacePath& path) {
        if (!roadPiece)
            return;
        // A path of 1.5 radians on a planet of radius 10 with a step of 0.5 gives 30 gaps and so
        // 31 pieces, both ends included. At least one gap keeps the share from dividing by zero on
        // a very short road.
        const int pieces = std::max(1, int(path.Length() * radius / roadStep));
        for (int i = 0; i <= pieces; ++i) {
            const float share = float(i) / float(pieces);
            const Vec3 here = path.At(share);
            // The direction comes from points half a gap on either side. At the ends one of them
            // is clamped to the end itself, which still leaves a direction to follow.
            const Vec3 ahead = path.At(std::min(1.f, share + 0.5f / float(pieces)));
            const Vec3 behind = path.At(std::max(0.f, share - 0.5f / float(pieces)));
            Object& piece = place(roadPiece, here);
            const Vec3 along = ProjectOnPlane(ahead - behind, here);
            // Where the points coincide there is no direction to normalize, and the piece keeps
            // the rotation from place.
            if (SqrLength(along) > 1e-10f)
                piece.SetRotation(LookRotation(Normalized(along), here));
            piece.SetActive(true);
        }
    };
    const auto placeLevel = [&](int packNumber, const LevelDesign& design, Vec3 direction) {
        if (!levelButton)
            return;
        Object& made = place(levelButton, direction);
        made.SetName(fmt::format("Level_{}_{}", packNumber, design.Level));
        lookFromTheBand(made, direction);
        // Pack and Level go in before the button is switched on, because its OnEnable looks up the
        // level's design by them.
        if (const Ref<Map_Level_Item> item = made.Get<Map_Level_Item>()) {
            item->Pack = packNumber;
            item->Level = design.Level;
            // Only a boss's level wears the boss's mark.
            if (!design.IsBossLevel())
                item->BossIcoAnimator = {};
            Levels.push_back(item);
        }
        made.SetActive(true);
    };
    const auto placeBlock = [&](int id, Vec3 direction) {
        // A negative number means that no block bars the level.
        if (!roadBlock || id < 0)
            return;
        Object& made = place(roadBlock, direction);
        made.SetName(fmt::format("Block_{}", id));
        lookFromTheBand(made, direction);
        if (const Ref<Map_Level_Block> block = made.Get<Map_Level_Block>()) {
            block->ID = id;
            Blocks.push_back(block);
        }
        made.SetActive(true);
    };

    for (const PackRoad& road : roads) {
        const LevelsConfig::LevelsPack* pack = config.GetPack(road.Pack);
        if (!pack || road.points.size() < 2)
            continue;
        const SurfacePath path(road.points);
        layRoad(path);

        const auto isSide = [&](const LevelDesign& design) {
            return std::ranges::any_of(road.sides, [&](const SideLevel& side) { return side.Level == design.Level; });
        };
        // Side levels are taken out first, so they use up no room on the main road and the others
        // close up.
        std::vector<const LevelDesign*> onRoad;
        for (const LevelDesign& design : pack->Levels) {
            if (!isSide(design))
                onRoad.push_back(&design);
        }
        // Each level stands half a step past the place of its block.
        const float length = path.Length() * radius;
        // The step shrinks when the road is too short. On 20 units with 5 levels, a wanted step of
        // 3 is kept, with levels at 1.5, 4.5 and on to 13.5 and block places at 0, 3 and on to 12.
        // A wanted step of 5 becomes 4, and the last level stands at 18.
        const float step = onRoad.empty() ? 0 : std::min(levelStep, length / float(onRoad.size()));
        std::map<int, Vec3> placed;
        for (std::size_t k = 0; k < onRoad.size(); ++k) {
            const LevelDesign& design = *onRoad[k];
            const Vec3 here = path.At((float(k) + 0.5f) * step / length);
            placed[design.Level] = here;
            placeLevel(road.Pack, design, here);
            placeBlock(design.BlockLevelID, path.At(float(k) * step / length));
        }

        for (const SideLevel& side : road.sides) {
            const LevelDesign* design = FindBy(pack->Levels, &LevelDesign::Level, side.Level);
            // Only levels of the main road are in placed, so a side lane can start from one of
            // those but not from another side level. A lane with an unknown start or level is left
            // out.
            const auto from = placed.find(side.from);
            if (!design || from == placed.end())
                continue;
            const Vec3 here = DirectionOf(side.at);
            const SurfacePath lane({LatLonOf(from->second), side.at});
            layRoad(lane);
            placeLevel(road.Pack, *design, here);
            placeBlock(design->BlockLevelID, lane.At(0.5f));
        }
    }

    for (const UFOPlace& sitting : ufos) {
        // Needs the levels to be placed already, since a UFO hangs under its level's button.
        const Ref<Map_Level_Item> level = GetLevel_ItemByPackAndLevel(sitting.Pack, sitting.Level);
        if (!level || !ufo)
            continue;
        level->UFOBlockID = sitting.ID;
        Object& made = Instantiate(ufo, Ref<Object>(&level->Owner()));
        made.SetName(fmt::format("UFO_{}", sitting.ID));
        // The button may have been turned towards the middle of the land, so the UFO's rotation is
        // worked out anew from where the button stands.
        made.SetRotation(SurfacePose(LatLonOf(level->Position() - Owner().Position())));
        UFOBlocksOnMap.push_back(
            {sitting.ID, Ref<Object>(&made), made.GetInChildren<brumvex::Animator>(Inactive::Include)});
    }

    // The buttons hide their own drawings, and the car goes from button to button.
    std::map<std::string, std::map<std::string, std::vector<Vec3>>, std::less<>> patchCorners;
    // Comes last because it collects what exists at this moment. Renderers under a level button,
    // UFOs included, are left out, since OnLateFrame switches those by the button's own horizon
    // test and two owners would fight over them.
    for (const Ref<MeshRenderer>& renderer : Owner().GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (renderer->Owner().GetInParent<Map_Level_Item>() || renderer->Owner().GetInParent<Map_CarOnMap>())
            continue;
        Standing& standing = _standing.emplace_back(Standing{.renderer = renderer});
        const std::string& mesh = renderer->mesh ? renderer->mesh.Name() : std::string();
        if (const auto part = mesh.find("#Patch"); part != std::string::npos) {
            const std::string model = mesh.substr(0, part);
            // The corners come from reading a model file, so each model is read once and its
            // patches share the result.
            auto known = patchCorners.find(model);
            if (known == patchCorners.end())
                known = patchCorners.emplace(model, PatchCornersOf(model)).first;
            if (const auto own = known->second.find(mesh); own != known->second.end())
                standing.corners = std::move(own->second);
        }
    }
}

void Map_Planet::OnLateFrame()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const Vec3 centre = Owner().Position();
    const Vec3 toCamera = camera->Position() - centre;
    const float distance = Length(toCamera);
    // From inside the sphere there is no horizon to test against, and everything keeps its last
    // state.
    if (distance <= radius)
        return;
    // Past the horizon, seen from the camera, a button is hidden by the planet.
    const float horizon = radius / distance - kBeyondHorizon;
    // New entries start at -1, which equals neither seen nor hidden, so the first frame always
    // applies a state.
    _levelsDrawn.resize(Levels.size(), -1);
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        const Ref<Map_Level_Item>& level = Levels[i];
        if (!level)
            continue;
        const Vec3 up = Normalized(level->Owner().Position() - centre);
        const bool seen = Dot(up, toCamera / distance) > horizon;
        const auto drawn = static_cast<signed char>(seen);
        // The button's tree is walked only when its visibility changes. A drawable switched by
        // other code in between keeps that setting until the button next crosses the horizon.
        if (_levelsDrawn[i] != drawn) {
            _levelsDrawn[i] = drawn;
            // The car goes from button to button, and is never hidden with one.
            for (const Ref<Drawable>& drawable : level->Owner().GetAllInChildren<Drawable>(Inactive::Include)) {
                if (!drawable->Owner().GetInParent<Map_CarOnMap>())
                    drawable->SetEnabled(seen);
            }
        }
        // The number is drawn over what stands before it, so from under the plane it lies in it would show through
        // its button and the planet's rim.
        const Ref<WorldCanvas> number = level->LevelText ? level->LevelText->Get<WorldCanvas>() : Ref<WorldCanvas>{};
        if (number) {
            // Tested each frame apart from the button, since the camera can pass under the
            // number's plane while the button itself stays in view.
            const bool faces = seen && Dot(up, camera->Position() - number->Position()) > 0;
            if (number->IsEnabled() != faces)
                number->SetEnabled(faces);
        }
    }

    // Comes after the loop above because it takes the buttons in view from the states that loop
    // has just stored.
    FadeCloudsOffButtons(camera->Position());

    // The patches of the planet, its roads and what stands on it are drawn only while some of them shows. A patch
    // whose box peeks over the horizon shows only if one of its corners does, by more than its outline is wide.
    const float solid = radius - kSolidBelow;
    for (Standing& standing : _standing) {
        const Ref<MeshRenderer>& renderer = standing.renderer;
        if (!renderer)
            continue;
        const Mat4& toWorld = renderer->Owner().WorldMatrix();
        // The box is tested first, as it has just eight corners and often settles the matter. Only
        // a patch whose box shows goes on to its own corners, against a slightly smaller ball that
        // leaves room for the outline.
        const bool seen = !HiddenBy(camera->Position(), centre, solid, renderer->mesh.LocalBounds(), toWorld) &&
                          (standing.corners.empty() ||
                           !HiddenBy(camera->Position(), centre, solid - kOutlineMargin, standing.corners, toWorld));
        // The exchange stores the new state and hands back the old one, so the renderer is touched
        // only when the two differ.
        if (std::exchange(standing.drawn, static_cast<signed char>(seen)) != seen)
            renderer->SetEnabled(seen);
    }
}

void Map_Planet::FadeCloudsOffButtons(Vec3 eye)
{
    if (!clouds)
        return;
    std::vector<Vec3> buttons;
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        // A button behind the planet needs no clear view, so clouds before it stay. Blocks have no
        // such test and count whenever they are active.
        if (Levels[i] && i < _levelsDrawn.size() && _levelsDrawn[i] == 1)
            buttons.push_back(Levels[i]->Position());
    }
    for (const Ref<Map_Level_Block>& block : Blocks) {
        if (block && block->Owner().IsActive())
            buttons.push_back(block->Position());
    }
    if (mapCinemaMarker)
        buttons.push_back(mapCinemaMarker->Position());
    if (mapRocketButton)
        buttons.push_back(mapRocketButton->Position());
    // The fade is linear in time: a frame of 0.1 seconds changes the alpha by 0.25, so four such
    // frames hide a cloud or bring it back.
    const float step = Time::Delta() / kCloudFadeSeconds;
    for (const Ref<MeshRenderer>& cloud : clouds->GetAllInChildren<MeshRenderer>()) {
        const Bounds bounds = cloud->WorldBounds();
        const Vec3 size = bounds.Size();
        // The cloud is treated as a ball around its longest side. One of 4 by 1 by 2 units reaches
        // 2, and 3 with the clearance.
        const float reach = std::max({size.x, size.y, size.z}) / 2 + kCloudClearance;
        const bool inTheWay = std::ranges::any_of(
            buttons, [&](Vec3 button) { return Covers(bounds.Center(), reach, eye, button); });
        // Each frame moves the alpha one step towards its goal, so a cloud that leaves the line of
        // sight midway turns back from where it is without a jump.
        cloud->color.a = std::clamp(cloud->color.a + (inTheWay ? -step : step), 0.f, 1.f);
    }
}

void Map_Planet::ShowUFOs()
{
    if (_ufosShown)
        return;
    // Works through the list once, so Build has to have filled it: a call on an empty list would
    // use up the only pass. That is why both callers run Build first.
    _ufosShown = true;
    for (UFOLevelBlock& block : UFOBlocksOnMap) {
        if (!block.UFOAnimationObj)
            continue;
        block.UFOAnimationObj->SetActive(false);
        // A UFO whose departure has been recorded stays switched off, and the others are switched
        // on again.
        if (!Progress::levels().GetUFOInMapByID(block.ID).isAnimaited)
            block.UFOAnimationObj->SetActive(true);
    }
}

void Map_Planet::Init(std::function<void(int)> onBlockPress)
{
    Build();
    ShowUFOs();
    const Progress::Levels& levels = Progress::levels();
    SetSelectedPackAndLevel(levels.LastLoad_Pack, levels.LastLoad_Level);
    // Refreshing the levels sets their IsLocked, which CheckUFOBlockLevelAway reads next. In the
    // other order it would judge by stale locks.
    ReinitAllItmLevels();
    CheckUFOBlockLevelAway();
    for (const Ref<Map_Level_Block>& block : Blocks) {
        if (block)
            block->Init(onBlockPress);
    }
    if (Progress::levels().TryGenerateGiftBoxOnLevel() && BoxOnMap) {
        // The level is read after the generating call, so a box that this call has just placed is
        // found at its new level.
        const Ref<Map_Level_Item> boxed = GetLevel_ItemByPackAndLevel(levels.BoxOnLevel_Pack, levels.BoxOnLevel_Level);
        if (boxed && boxed->BoxConnector)
            BoxOnMap->Init(boxed->BoxConnector);
    }
    // The gift box now stands on a button, which hides it with its own drawings.
    std::erase_if(_standing, [](const Standing& standing) {
        return !standing.renderer || standing.renderer->Owner().GetInParent<Map_Level_Item>();
    });
    for (const ComingSoon& parked : CarsOnMap_Staing) {
        const Progress::Cars::Car* car = Progress::cars().GetCarInfo(parked.ID);
        // A parked car is on show until it is bought. One without a record in the progress counts
        // as not bought.
        if (parked.TransformTo)
            parked.TransformTo->SetActive(!(car && car->Buyed));
    }
}

void Map_Planet::ReinitAllItmLevels()
{
    for (const Ref<Map_Level_Item>& level : Levels) {
        if (level)
            level->ReInit();
    }
}

void Map_Planet::RefreshAllArrowInBlocks()
{
    for (const Ref<Map_Level_Block>& block : Blocks) {
        if (block)
            block->RefreshArrow();
    }
}

void Map_Planet::CheckUFOBlockLevelAway()
{
    for (const UFOLevelBlock& block : UFOBlocksOnMap) {
        // Picks the first UFO that has not yet flown off and whose level is open. Only one is
        // remembered per call, and with none waiting the remembered number is left as it was.
        if (Progress::levels().GetUFOInMapByID(block.ID).isAnimaited)
            continue;
        const Ref<Map_Level_Item> level = GetLevelByUFOBlockID(block.ID);
        if (!level || level->IsLocked)
            continue;
        _UFOLevelBlockShowAnimID = block.ID;
        return;
    }
}

Ref<Map_Level_Item> Map_Planet::GetLevel_ItemByPackAndLevel(int pack, int level) const
{
    for (const Ref<Map_Level_Item>& item : Levels) {
        if (item && item->Pack == pack && item->Level == level)
            return item;
    }
    return {};
}

Ref<Map_Level_Item> Map_Planet::GetLevelByUFOBlockID(int id) const
{
    for (const Ref<Map_Level_Item>& item : Levels) {
        if (item && item->UFOBlockID == id)
            return item;
    }
    return {};
}

Ref<Map_Level_Block> Map_Planet::GetBlockLevelByID(int id) const
{
    for (const Ref<Map_Level_Block>& block : Blocks) {
        if (block && block->ID == id)
            return block;
    }
    return {};
}

Map_Planet::UFOLevelBlock* Map_Planet::GetUFOBlockLevelByID(int id)
{
    for (UFOLevelBlock& block : UFOBlocksOnMap) {
        // The pointer leads into UFOBlocksOnMap itself, so what the caller changes is changed for
        // the planet too. An unknown number gives null.
        if (block.ID == id)
            return &block;
    }
    return nullptr;
}

void Map_Planet::SetSelectedPackAndLevel(int pack, int level)
{
    _currentSelectedPackAndLevel.Pack = pack;
    const LevelDesign* design = LevelsConfig::Instance().FindLevel(pack, level);
    // A level without a design is still selected by the number given, and is not taken as coming
    // soon.
    _currentSelectedPackAndLevel.Level = design ? design->Level : level;
    _currentSelectedPackAndLevel.LockedCommingSoon = design && design->IsLocked_ComingSoon;
}

void Map_Planet::RotateTo(int pack, int level)
{
    // A level that has no button on this planet gives an empty reference, and the camera stays
    // where it is.
    if (const Ref<Map_Level_Item> item = GetLevel_ItemByPackAndLevel(pack, level))
        RotateTo(*item);
}

void Map_Planet::RotateTo(const Map_Level_Item& level)
{
    if (MapCameraRotator)
        MapCameraRotator->RotateToLevel(level);
}

void Map_Planet::RotateTo(const Map_Level_Block& block)
{
    if (MapCameraRotator && block.BaseTransform)
        MapCameraRotator->RotateToTargetRot(block.BaseTransform->Rotation());
}

void Map_Planet::RotateToCurrentSelectedPackAndLevel()
{
    RotateTo(_currentSelectedPackAndLevel.Pack, _currentSelectedPackAndLevel.Level);
}

void Map_Planet::RotateTo_ComingSoon(int id)
{
    for (const ComingSoon& place : ComingSoons) {
        if (place.ID != id)
            continue;
        if (MapCameraRotator && place.TransformTo)
            MapCameraRotator->RotateToTargetRot(place.TransformTo->Rotation());
        return;
    }
}

void Map_Planet::FastRotateTo(int pack, int level)
{
    if (const Ref<Map_Level_Item> item = GetLevel_ItemByPackAndLevel(pack, level))
        FastRotateTo(*item);
}

void Map_Planet::FastRotateTo(const Map_Level_Item& level)
{
    if (MapCameraRotator && level.TransformLevelBase)
        MapCameraRotator->RotateToTargetRotFast(level.TransformLevelBase->Rotation());
}

void Map_Planet::FastRotateToCurrentSelectedPackAndLevel()
{
    FastRotateTo(_currentSelectedPackAndLevel.Pack, _currentSelectedPackAndLevel.Level);
}

void Map_Planet::StartAnim_UFOBlockLevelAway(UFOLevelBlock& block)
{
    // Only starts the animation. ShowUFOs and CheckUFOBlockLevelAway go by isAnimaited in the
    // progress, which is not changed here.
    if (block.UFOBlockLevel_Animator)
        block.UFOBlockLevel_Animator->SetBool("is_AWAY", true);
}

void Map_Planet::SkipAnim_UFOBlockLevelAway(UFOLevelBlock& block)
{
    if (block.UFOAnimationObj)
        block.UFOAnimationObj->SetActive(false);
}

// --- Stage strip ---------------------------------------------------------------------------------------------------

void ItmLevelProgress::ReInit(bool isUnLocked, bool isComplete, StarStatus starStatus, Sprite icoMission,
                              bool isAnimatingCompleteStage)
{
    if (IcoMission)
        IcoMission->sprite = std::move(icoMission);
    ReInit_StatusStage(isUnLocked, isComplete, isAnimatingCompleteStage);
    SetStarStatus(starStatus, isAnimatingCompleteStage);
}

void ItmLevelProgress::ReInit_StatusStage(bool isUnLocked, bool isComplete, bool isAnimatingCompleteStage)
{
    if (!StageAnimator)
        return;
    StageAnimator->SetBool("is_LOCKED", !isUnLocked);
    // An unlocked and complete stage is first put in its open state, so that the completion, at
    // once or after the delay, starts from there and not from the locked look.
    if (isUnLocked && isComplete) {
        StageAnimator->CrossFade("lvlProgresItm_UNLOCKED", 0);
        Complete(isAnimatingCompleteStage);
        return;
    }
    StageAnimator->CrossFade("lvlProgresItm_LOCKED", 0);
    if (isUnLocked)
        StageAnimator->CrossFade("lvlProgresItm_UNLOCKED", 0);
    if (!isComplete) {
        StageAnimator->SetBool("is_COMPLETED", false);
        return;
    }
    Complete(isAnimatingCompleteStage);
}

void ItmLevelProgress::Complete(bool isAnimatingCompleteStage)
{
    // With animation the flag is set after a wait and the animator makes the change itself.
    // Without it the completed state is entered directly. StageAnimator is not tested here, so
    // callers must have done that.
    if (isAnimatingCompleteStage)
        StartSequence(CompleteAfterRealTime());
    else
        StageAnimator->CrossFade("lvlProgresItm_COMPLETED", 0);
}

Sequence ItmLevelProgress::CompleteAfterRealTime()
{
    // The wait runs on real time, so it also ends while game time stands still.
    co_await RealSeconds(kCompleteStageDelay);
    if (StageAnimator)
        StageAnimator->SetBool("is_COMPLETED", true);
}

void ItmLevelProgress::SetStarStatus(StarStatus starStatus, bool isAnimatingCompleteStage)
{
    if (!StarAnimator)
        return;
    StarAnimator->keepState = true;
    Object& star = StarAnimator->Owner();
    switch (starStatus) {
    case StarStatus::On:
        star.SetActive(true);
        StarAnimator->SetBool(GameConstants::AnimatorParam_IsOn, true);
        if (isAnimatingCompleteStage)
            StarAnimator->Play("lvlProgresStar_ON", 0);
        else
            StarAnimator->CrossFade("lvlProgresStar_ON", 0);
        break;
    case StarStatus::Off:
        star.SetActive(true);
        StarAnimator->SetBool(GameConstants::AnimatorParam_IsOn, false);
        break;
    // A status other than On or Off means the stage has no star to show, so its object is hidden.
    default: star.SetActive(false); break;
    }
}

void ItmLevelProgress::SetCompleteState()
{
    if (!StageAnimator)
        return;
    // Sets just the flags, so the animator passes through its own transitions, unlike
    // ReInit_StatusStage, which jumps to a state.
    StageAnimator->SetBool("is_LOCKED", false);
    StageAnimator->SetBool("is_COMPLETED", true);
}

void ItmLevelConnector::SetState(bool locked)
{
    if (StateAnimator)
        StateAnimator->SetBool("is_LOCKED", locked);
}

} // namespace brumvex
