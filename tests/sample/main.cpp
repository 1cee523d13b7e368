#include "engine/platform/CommandLine.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"
#include "tests/support/TestEngine.h"

/// Shows the engine's sample scene in a window.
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
