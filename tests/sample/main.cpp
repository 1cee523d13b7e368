#include "engine/platform/CommandLine.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"
#include "tests/support/TestEngine.h"

/// Shows the engine's sample scene in a window. The scene stands in the game's playground, whose objects include the
/// game's own components, so the game is linked in too; the sample itself uses only the engine's.
int main()
{
    using namespace brumvex;

    return RunReportingFailure([] {
        const TemporaryFolder data;
        Engine engine({TestContentFolders(), data.Path()});
        World::LoadScene("sample");
        return RunInWindow(engine, {"Brumvex 3D engine sample"});
    });
}
