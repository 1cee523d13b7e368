#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/level/LevelsConfig.h"

#include <utility>
#include <vector>

namespace brumvex {

class Animator;
class Image;
class MapCameraRotator;
class MeshRenderer;
class PlanetCamerasManager;
class Map_Cinema_Marker;
class Map_GiftboxOnLevel;
class Map_RocketButton;
class Text;
struct LevelDesign;

/// One star of a level button's row.
class MapLevelStar : public Component {
public:
    Ref<Animator> _animator;

    FIELDS(MapLevelStar, _animator)

    static constexpr const char* ANIM_STATE_STAR_ON = "lvlItm_star_ON";

    void SetFilled();
    /// Plays the fill.
    void AnimFilled();
    void Enable() { Owner().SetActive(true); }
    void Disable() { Owner().SetActive(false); }

private:
    void OnCreate() override;
};

/// The row of stars over a level button: one per stage, filled as they are won.
class MapLevelStarsController : public Component {
public:
    struct Model {
        struct Star {
            bool isNeedAnim = false;
        };

        bool isUnlockedLevel = false;
        int currentActiveStars = 0;
        int maxStars = 0;
        std::vector<Star> stars;
    };

    std::vector<Ref<MapLevelStar>> _stars; ///< In display order

    FIELDS(MapLevelStarsController, _stars)

    void SetModel(const Model& model);

private:
    Sequence AnimFilledLater(Ref<MapLevelStar> star);
};

/// One level on the planet: its lock state by material, its label, its stars, and the rocket part lying on it.
class Map_Level_Item : public Component {
public:
    NESTED_ENUM(AnimFallRocketPartType, fall_01, fall_02, fall_03, fall_04)

    Event<> onClick; ///< It was tapped
    int Pack = 0;
    int Level = 0;
    float TimeToChangeSpriteProgress = 1;
    int UFOBlockID = -1; ///< The UFO that sits on it, or -1
    Ref<Text> LevelText;
    Ref<Object> TransformLevelBase; ///< Its rotation is the camera pose that shows this level
    Ref<Animator> LevelNext_Animator;
    Ref<Animator> BossIcoAnimator;
    Ref<Object> BoxConnector;
    Ref<Object> CarConnector;
    Ref<Object> RocketPart_Connector;
    Ref<MeshRenderer> MeshRendererBtn;
    Ref<Object> SpriteProgress;
    bool IsLocked = false;
    Ref<Animator> animatorRocket;
    Ref<MapLevelStarsController> _starsController;

    FIELDS(Map_Level_Item, Pack, Level, UFOBlockID, LevelText, TransformLevelBase, LevelNext_Animator, BossIcoAnimator,
           BoxConnector, CarConnector, RocketPart_Connector, MeshRendererBtn, SpriteProgress, animatorRocket,
           _starsController)
    METHODS(Map_Level_Item, Click)

    void ReInit();
    void Init_RocketPart();
    void PlayAnimFallRocketPart(AnimFallRocketPartType type);
    void SetBossIcoAnimatorState(bool on);
    void SetLevelNext_Animator();
    void SetConfeti() { _existConfeti = true; }
    void Click() { onClick.Raise(); }
    /// Null for a level that is not designed.
    const LevelDesign* LevelInfo();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Sequence SetCompleteMaterialNextFrame();

    const LevelDesign* _levelInfo = nullptr;
    bool _isInitedRocketPart = false;
    bool _existConfeti = false;
};

/// A road block that bars the way to a level until it is repaired.
class Map_Level_Block : public Component {
public:
    int ID = 0;
    Ref<Object> BaseTransform;       ///< Its rotation is the camera pose that shows the block
    Ref<brumvex::Animator> Animator; ///< May be absent
    Ref<brumvex::Animator> AnimatorArrow;

    FIELDS(Map_Level_Block, ID, BaseTransform, Animator, AnimatorArrow)
    METHODS(Map_Level_Block, PressButton)

    void Init(std::function<void(int)> onBlockPress) { OnBlockPress = std::move(onBlockPress); }
    void RefreshArrow();
    void PlayAnimationUnlockBlockLevel();
    bool IsUnlock() const;
    void PressButton();

private:
    void OnEnable() override;

    std::function<void(int)> OnBlockPress;
};

/// The planet and everything on its surface. Its level buttons, roads and blocks are laid out from the level table
/// along each pack's road when it is first set up.
class Map_Planet : public Component {
public:
    struct ComingSoon {
        int ID = 0;
        Ref<Object> TransformTo;

        FIELDS(ComingSoon, ID, TransformTo)
    };

    struct UFOLevelBlock {
        int ID = 0;
        Ref<Object> UFOAnimationObj;
        Ref<Animator> UFOBlockLevel_Animator;

        FIELDS(UFOLevelBlock, ID, UFOAnimationObj, UFOBlockLevel_Animator)
    };

    /// A level that stands off its pack's road, at the end of a lane from another level's button.
    struct SideLevel {
        int Level = 0;
        int from = 0; ///< The level of the same pack whose button the lane leaves from
        Vec2 at;      ///< Degrees of latitude and longitude

        FIELDS(SideLevel, Level, from, at)
    };

    /// Where a pack's levels lie: a line of surface points, in degrees of latitude and longitude, along which its
    /// levels follow each other in the table's order, `levelStep` apart, or closer when the road is too short for
    /// them all. The rest of the road waits for the levels still to come.
    struct PackRoad {
        int Pack = 0;
        std::vector<Vec2> points;
        std::vector<SideLevel> sides;

        FIELDS(PackRoad, Pack, points, sides)
    };

    /// A UFO that sits on a level until it has been seen leaving.
    struct UFOPlace {
        int ID = 0;
        int Pack = 0;
        int Level = 0;

        FIELDS(UFOPlace, ID, Pack, Level)
    };

    Ref<PlanetCamerasManager> planetCamerasManager;
    Ref<brumvex::MapCameraRotator> mapCameraRotator;
    std::vector<Ref<Map_Level_Item>> Levels;
    std::vector<Ref<Map_Level_Block>> Blocks;
    Ref<Map_Cinema_Marker> mapCinemaMarker;
    Ref<Map_RocketButton> mapRocketButton;
    std::vector<ComingSoon> ComingSoons;
    Ref<brumvex::MapCameraRotator> MapCameraRotator; ///< The same as `mapCameraRotator`
    std::vector<ComingSoon> CarsOnMap_Staing;
    std::vector<UFOLevelBlock> UFOBlocksOnMap;
    Ref<Map_GiftboxOnLevel> BoxOnMap; ///< May be absent
    Material MatLoked;
    Material MatUnLoked;
    Material MatComplete;

    // The layout.
    float radius = 10;      ///< Of the surface on which things stand, units
    Template levelButton;   ///< Has a `Map_Level_Item`
    Template roadPiece;     ///< Laid along the roads, a stretch of `roadStep`
    float roadStep = 0.45f; ///< Units between road pieces
    float levelStep = 4.5f; ///< Units between levels along a road
    Template roadBlock;     ///< Has a `Map_Level_Block`; stands on the road before the level it bars
    Template ufo;           ///< Has an animator with "is_AWAY"
    std::vector<PackRoad> roads;
    std::vector<UFOPlace> ufos;
    Ref<Object> surface; ///< Where the generated things go
    Ref<Object> clouds;  ///< Whose meshes drift over the planet; each fades away while it would hide a button
    /// The latitudes, in degrees, between which the camera's pose over a level or a road block looks: one nearer a
    /// pole is seen from over this band, towards the middle of its land.
    Vec2 viewLatitudes{-90, 90};

    FIELDS(Map_Planet, planetCamerasManager, mapCameraRotator, Levels, Blocks, mapCinemaMarker, mapRocketButton,
           ComingSoons, MapCameraRotator, CarsOnMap_Staing, UFOBlocksOnMap, BoxOnMap, MatLoked, MatUnLoked, MatComplete,
           radius, levelButton, roadPiece, roadStep, levelStep, roadBlock, ufo, roads, ufos, surface, clouds,
           viewLatitudes)

    void Init(std::function<void(int)> onBlockPress);
    void ReinitAllItmLevels();
    void RefreshAllArrowInBlocks();
    void CheckUFOBlockLevelAway();

    Ref<Map_Level_Item> GetLevel_ItemByPackAndLevel(int pack, int level) const;
    Ref<Map_Level_Item> GetLevelByUFOBlockID(int id) const;
    Ref<Map_Level_Block> GetBlockLevelByID(int id) const;
    UFOLevelBlock* GetUFOBlockLevelByID(int id);
    int UFOLevelBlockShowAnimID() const { return _UFOLevelBlockShowAnimID; }
    LevelsConfig::PackAndLevel GetSelectedPackAndLevel() const { return _currentSelectedPackAndLevel; }
    void SetSelectedPackAndLevel(int pack, int level);

    void RotateTo(int pack, int level);
    void RotateTo(const Map_Level_Item& level);
    void RotateTo(const Map_Level_Block& block);
    void RotateToCurrentSelectedPackAndLevel();
    void RotateTo_ComingSoon(int id);
    void FastRotateTo(int pack, int level);
    void FastRotateTo(const Map_Level_Item& level);
    void FastRotateToCurrentSelectedPackAndLevel();

    void StartAnim_UFOBlockLevelAway(UFOLevelBlock& block);
    void SkipAnim_UFOBlockLevelAway(UFOLevelBlock& block);

    /// The rotation of a thing standing at a surface point, which is also the camera pose over it.
    static Quat SurfacePose(Vec2 latLon);

private:
    void OnCreate() override;
    /// Draws only the buttons on the side of the planet that the camera sees.
    void OnLateFrame() override;
    /// Builds the generated buttons, roads, blocks and UFOs once.
    void Build();
    void ShowUFOs();
    /// A cloud between the camera and a level, a road block, the cinema or the rocket fades until it has passed.
    void FadeCloudsOffButtons(Vec3 eye);

    LevelsConfig::PackAndLevel _currentSelectedPackAndLevel;
    std::vector<signed char> _levelsDrawn; ///< For each button: 1 drawn, 0 not, -1 not yet decided
    /// What stands on the planet and is drawn only while some of it shows.
    struct Standing {
        Ref<MeshRenderer> renderer;
        signed char drawn = -1; ///< As for the buttons
        /// A patch's corners in its own space, the highest first. Its box reaches far above its curved ground past
        /// the horizon, where its corners are long hidden.
        std::vector<Vec3> corners;
    };

    /// The planet's patches, the roads and all else on it that the buttons do not hide.
    std::vector<Standing> _standing;
    int _UFOLevelBlockShowAnimID = -1;
    bool _built = false;
    bool _ufosShown = false;
};

/// One stage of the older briefing's stage strip.
class ItmLevelProgress : public Component {
public:
    NESTED_ENUM(StarStatus, None, Off, On)

    Ref<Animator> StageAnimator;
    Ref<Animator> StarAnimator;
    Ref<Image> IcoMission;
    Ref<Object> StarFly_Startpoint;

    FIELDS(ItmLevelProgress, StageAnimator, StarAnimator, IcoMission, StarFly_Startpoint)

    void ReInit(bool isUnLocked, bool isComplete, StarStatus starStatus, Sprite icoMission,
                bool isAnimatingCompleteStage);
    void ReInit_StatusStage(bool isUnLocked, bool isComplete, bool isAnimatingCompleteStage);
    void ReInit_StatusStar(StarStatus starStatus, bool isAnimatingCompleteStage)
    {
        SetStarStatus(starStatus, isAnimatingCompleteStage);
    }
    void SetStarStatus(StarStatus starStatus, bool isAnimatingCompleteStage);
    void SetCompleteState();

private:
    void Complete(bool isAnimatingCompleteStage);
    Sequence CompleteAfterRealTime();
};

/// The link between two stages of that strip.
class ItmLevelConnector : public Component {
public:
    Ref<Animator> StateAnimator;

    FIELDS(ItmLevelConnector, StateAnimator)

    void SetState(bool locked);
};

} // namespace brumvex
