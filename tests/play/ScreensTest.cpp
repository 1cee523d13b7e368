#include "engine/content/Node.h"
#include "engine/platform/Paths.h"
#include "engine/scene/World.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Localisation.h"
#include "game/hud/Revive_Level.h"
#include "game/hud/results/HUD_Results.h"
#include "game/level/LevelLoot.h"
#include "game/level/Level_Controller.h"
#include "game/map/Map_Controller.h"
#include "game/progress/LevelsSection.h"
#include "tests/support/TestEngine.h"
#include "tools/drive/Driver.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <sstream>

namespace brumvex {
namespace {

/// A label smaller than this share of the largest in its row of buttons has shrunk too far to read as one of them.
constexpr float kSmallestLabelShare = 0.8f;

bool IsWithin(const std::string& path, const std::string& folder)
{
    return path.starts_with(folder + "/");
}

/// Within how many steps of both a text lies below the nearest object that holds them both.
int Distance(const std::string& first, const std::string& second)
{
    std::size_t common = 0;
    for (std::size_t at = 0; at < std::min(first.size(), second.size()) && first[at] == second[at]; ++at)
        if (first[at] == '/')
            common = at + 1;
    const auto depth = [common](const std::string& path) { return std::ranges::count(path.substr(common), '/') + 1; };
    return int(std::max(depth(first), depth(second)));
}

/// What is wrong with the interface as it stands: a text that does not fit, anything that reaches past the screen's
/// edge, and two texts of one panel on top of each other.
std::vector<std::string> Faults(std::string_view moment)
{
    const std::vector<VisibleElement> elements = VisibleElements();
    std::vector<std::string> faults;
    for (const VisibleElement& element : elements) {
        if (element.overflows)
            faults.push_back(fmt::format("{}: '{}' does not fit in {}", moment, element.text, element.path));
        // Backdrops may reach beyond the edges; what the player reads or presses may not.
        if (element.offScreen && (element.clickable || !element.text.empty()))
            faults.push_back(fmt::format("{}: {} reaches past the screen's edge", moment, element.path));
    }

    // A wrapped text takes its last word along with another, and a button's label keeps to one line. Buttons side
    // by side show their labels at much the same size: one that had to shrink far below the others wants a shorter
    // word or a wider button.
    const auto parentOf = [](const std::string& path) { return path.substr(0, path.rfind('/')); };
    std::map<std::string, float> largestLabel; // by the row of buttons
    const auto labelOf = [&](const VisibleElement& element) -> const VisibleElement* {
        if (element.name != "Label" || element.text.empty() || element.clickable || element.fontSize <= 0)
            return nullptr;
        const auto button = std::ranges::find(elements, parentOf(element.path), &VisibleElement::path);
        return button != elements.end() && button->clickable ? &*button : nullptr;
    };
    for (const VisibleElement& element : elements) {
        if (element.leavesAWordAlone)
            faults.push_back(
                fmt::format("{}: '{}' leaves a word alone on its last line in {}", moment, element.text, element.path));
        if (const VisibleElement* button = labelOf(element)) {
            if (element.lines > 1)
                faults.push_back(
                    fmt::format("{}: '{}' takes {} lines on {}", moment, element.text, element.lines, button->path));
            float& largest = largestLabel[parentOf(button->path)];
            largest = std::max(largest, element.fontSize);
        }
    }
    for (const VisibleElement& element : elements)
        if (const VisibleElement* button = labelOf(element))
            if (element.fontSize < kSmallestLabelShare * largestLabel[parentOf(button->path)])
                faults.push_back(fmt::format("{}: '{}' on {} shrank to {:.0f} beside its neighbours' {:.0f}", moment,
                                             element.text, button->path, element.fontSize,
                                             largestLabel[parentOf(button->path)]));

    // What a window holds stays within it from side to side; its ribbon may stand out above. A panel beside the
    // window keeps clear of it.
    const auto find = [&](const std::string& path) {
        const auto found = std::ranges::find(elements, path, &VisibleElement::path);
        return found == elements.end() ? nullptr : &*found;
    };
    for (const VisibleElement& element : elements) {
        const std::size_t at = element.path.find("/Window/Content/");
        const VisibleElement* window = at == std::string::npos ? nullptr : find(element.path.substr(0, at + 7));
        if (window && (element.rect.min.x < window->rect.min.x - 1 || element.rect.max.x > window->rect.max.x + 1))
            faults.push_back(fmt::format("{}: {} sticks out of its window", moment, element.path));
    }
    // A mission's rewards keep their counts on its card, clear of a note below.
    for (const VisibleElement& element : elements) {
        const std::size_t at = element.path.find("/Rewards/");
        const VisibleElement* card = at == std::string::npos ? nullptr : find(element.path.substr(0, at));
        if (card && !element.text.empty() && element.rect.min.y < card->rect.min.y - 1)
            faults.push_back(fmt::format("{}: '{}' hangs below its card {}", moment, element.text, card->path));
    }
    // A window opened over another hides the other's ribbon whole, under its body or its own ribbon, or keeps clear
    // of it.
    const auto overlaps = [](const Rect& a, const Rect& b) {
        const Vec2 overlap = glm::min(a.max, b.max) - glm::max(a.min, b.min);
        return overlap.x > 1 && overlap.y > 1;
    };
    const auto within = [](const Rect& inner, const Rect& outer) {
        return glm::all(glm::greaterThanEqual(inner.min, outer.min - Vec2(1))) &&
               glm::all(glm::lessThanEqual(inner.max, outer.max + Vec2(1)));
    };
    std::vector<std::pair<const VisibleElement*, const VisibleElement*>> windows; // with their ribbons, back to front
    for (const VisibleElement& element : elements)
        if (element.path.ends_with("/Window/Title"))
            if (const VisibleElement* window = find(element.path.substr(0, element.path.size() - 6)))
                windows.emplace_back(window, &element);
    for (std::size_t back = 0; back < windows.size(); ++back)
        for (std::size_t front = back + 1; front < windows.size(); ++front) {
            const Rect& ribbon = windows[back].second->rect;
            const Rect& frontWindow = windows[front].first->rect;
            const Rect& frontRibbon = windows[front].second->rect;
            const bool hidden =
                within(ribbon, frontWindow) || (within(ribbon, frontRibbon) && within(frontRibbon, ribbon));
            if (!hidden && (overlaps(ribbon, frontWindow) || overlaps(ribbon, frontRibbon)))
                faults.push_back(fmt::format("{}: the ribbon of {} shows in part behind {}", moment,
                                             windows[back].first->path, windows[front].first->path));
        }

    const VisibleElement* results = find("HUD/Results/Window");
    const VisibleElement* bonus = find("HUD/Results/Bonus/Back");
    if (results && bonus && bonus->rect.min.x < results->rect.max.x)
        faults.push_back(fmt::format("{}: the x5 offer lies on the results", moment));

    // The innermost texts, compared with the ones close by: those of one row, button or card.
    std::vector<const VisibleElement*> texts;
    for (const VisibleElement& element : elements)
        if (!element.text.empty() && std::ranges::none_of(elements, [&](const VisibleElement& other) {
                return !other.text.empty() && IsWithin(other.path, element.path);
            }))
            texts.push_back(&element);
    for (std::size_t first = 0; first < texts.size(); ++first)
        for (std::size_t second = first + 1; second < texts.size(); ++second) {
            const VisibleElement& a = *texts[first];
            const VisibleElement& b = *texts[second];
            const Vec2 overlap = glm::min(a.rect.max, b.rect.max) - glm::max(a.rect.min, b.rect.min);
            if (overlap.x > 1 && overlap.y > 1 && Distance(a.path, b.path) <= 2)
                faults.push_back(
                    fmt::format("{}: '{}' ({}) lies on '{}' ({})", moment, a.text, a.path, b.text, b.path));
        }
    return faults;
}

/// Everything that one run can bring, in large numbers.
LevelLoot FullLoot()
{
    LevelLoot loot;
    loot.dictResourceTypeValue = {{ResourcesType::Ruby, 98765},
                                  {ResourcesType::Alloy, 12345},
                                  {ResourcesType::Chem, 9999},
                                  {ResourcesType::Electronic, 8888},
                                  {ResourcesType::Energycell, 7777}};
    loot.GoldKey = 99;
    loot.SilverKey = 99;
    loot.RocketPartOnLevel_Collect_ID = 1;
    loot.giftBoxesRewards = {GiftBox_Type::Golden, GiftBox_Type::Silver, GiftBox_Type::Bronze,
                             GiftBox_Type::Basic,  GiftBox_Type::Big,    GiftBox_Type::Platinum};
    loot.rewardEquipment = {{25, 1, 1, EquipmentType::Bomb}};
    loot.rewardCards = {{250, 1}};
    return loot;
}

struct Walk {
    Walk(int width, int height, const std::string& language)
        : driver({.contentFolders = TestContentFolders(), .width = width, .height = height}, output),
          where(fmt::format("{} at {}x{}", language, width, height))
    {
        Localisation::Instance().SetLanguage(language);
    }

    /// Checks the screen, which must show the element that ends in `shown`.
    void Look(std::string_view moment, std::string_view shown)
    {
        if (std::ranges::none_of(VisibleElements(), [&](const VisibleElement& element) {
                return ("/" + element.path).ends_with(fmt::format("/{}", shown));
            }))
            faults.push_back(fmt::format("{}, {}: {} is not shown", where, moment, shown));
        for (std::string& fault : Faults(fmt::format("{}, {}", where, moment)))
            faults.push_back(std::move(fault));
    }

    std::ostringstream output;
    Driver driver;
    std::string where;
    std::vector<std::string> faults;
};

TEST(Screens, FitEveryWindowInEveryLanguage)
{
    std::vector<std::string> languages;
    const Node list = Node::Load(GameContentFolders().front() / "text" / "languages.yaml");
    for (const Node& language : list.Items())
        languages.push_back(language.Text());
    ASSERT_FALSE(languages.empty());
    std::vector<std::string> faults;
    for (const auto& [width, height] : {std::pair{960, 540}, std::pair{1280, 720}, std::pair{2560, 1080}})
        for (const std::string& language : languages) {
            {
                Walk walk(width, height, language);
                walk.driver.Execute("launch");
                walk.driver.Execute("wait 1.5");
                walk.Look("splash", "Splash/Bar/Percent");
                walk.driver.Execute("wait 8.5");
                walk.Look("consent", "Consent/Window/Content/Answers/ConsentYes");

                // The level that keys open, closed and then open: its key count, and its notes under its missions.
                walk.driver.Execute("click ConsentYes");
                walk.driver.Execute("wait scene map_v3");
                walk.driver.Execute("wait 2");
                Map_Controller::Instance()->OnLevelPress(2, 101);
                walk.driver.Execute("wait 1.5");
                walk.Look("keyed level's briefing", "Locked/Keys/SilverCount");
                Progress::levels().GetLevel(2, 101)->InUnLockedByCheat = true;
                Map_Controller::Instance()->OnLevelPress(1, 1);
                walk.driver.Execute("wait 1");
                Map_Controller::Instance()->OnLevelPress(2, 101);
                walk.driver.Execute("wait 1.5");
                walk.Look("secret level's briefing", "Common/Notes/Secret/Text");

                // The missions with the longest names: the crates, the way to the helicopter, the key and the friend.
                for (const auto& [level, stage] :
                     {std::pair{3, 0}, std::pair{4, 0}, std::pair{4, 1}, std::pair{8, 0}}) {
                    Progress::Levels::LevelClass& record = *Progress::levels().GetLevel(1, level);
                    record.InUnLockedByCheat = true;
                    record.StageCurrent = stage;
                    Map_Controller::Instance()->OnLevelPress(1, level);
                    walk.driver.Execute("wait 1.5");
                    walk.Look(fmt::format("briefing of 1_{}, stage {}", level, stage), "Common/Main/Caption");
                }

                // The windows that open over the settings.
                walk.driver.Execute("click UI/TopPane/Buttons/Settings");
                walk.driver.Execute("wait 1");
                walk.Look("settings", "Settings/Window/Content/Right/Links/Follow");
                walk.driver.Execute("click Follow");
                walk.driver.Execute("wait 1");
                walk.Look("follow us over the settings", "FollowUs/Window/Content/Pages/Films/Active");
                walk.driver.Execute("key escape tap");
                walk.driver.Execute("wait 1");
                walk.driver.Execute("click Consent");
                walk.driver.Execute("wait 1");
                walk.Look("consent over the settings", "Consent/Window/Content/Answers/ConsentYes");
                faults.insert(faults.end(), walk.faults.begin(), walk.faults.end());
            }
            {
                Walk walk(width, height, language);
                walk.driver.Execute("level 1_1 1");
                walk.driver.Execute("wait 6");
                const Ref<Level_Controller> level = Level_Controller::Instance();
                ASSERT_TRUE(level && level->Revive);
                level->Revive->Revive({});
                walk.driver.Execute("wait 0.5");
                walk.Look("revive offer", "Revive/Panel/Window/Content/Question");
                faults.insert(faults.end(), walk.faults.begin(), walk.faults.end());
            }
            {
                Walk walk(width, height, language);
                walk.driver.Execute("level 1_5 0");
                walk.driver.Execute("wait 1");
                walk.Look("boss intro", "Letterbox/Skip");
                faults.insert(faults.end(), walk.faults.begin(), walk.faults.end());
            }
            Walk walk(width, height, language);
            Driver& driver = walk.driver;
            driver.Execute("level 1_2 1");
            driver.Execute("wait 0.7"); // the 3 at rest, between its pop and its fall
            walk.Look("countdown", "Countdown/Reminder/Description");
            driver.Execute("wait 6");
            walk.Look("play", "Missions/item/Info/Description");
            driver.Execute("key escape tap");
            driver.Execute("wait 0.5");
            walk.Look("pause", "Pause/Window/Content/Others/Retreat");
            driver.Execute("click Retreat");
            driver.Execute("wait 0.5");
            walk.Look("retreat", "Confirm/Window/Content/Answers/Stay");
            driver.Execute("click Stay");
            driver.Execute("wait 0.5");
            driver.Execute("click Resume");
            driver.Execute("bot");
            driver.Execute("wait 4");
            walk.Look("results", "Results/Window/Content/Ways/Map");

            // The same screen once more, with all that a run can bring and the x5 offer.
            const Ref<HUD_Results> results = World::Find<HUD_Results>();
            ASSERT_TRUE(results);
            results->Show(true, 5, {}, {}, FullLoot(), 3599, true);
            driver.Execute("wait 8");
            walk.Look("results with everything", "Loot/Row/Equipment/Value");
            EXPECT_EQ(driver.ErrorCount(), 0) << walk.where;
            faults.insert(faults.end(), walk.faults.begin(), walk.faults.end());
        }
    EXPECT_THAT(faults, testing::IsEmpty());
}

} // namespace
} // namespace brumvex
