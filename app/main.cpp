// hopshot: runs headless itself and hands the modes that draw to hopshot-window (app/WindowProgram.h).
#include "app/GameMain.h"
#include "levels/ClearCheck.h"
#include "solver/SlicedCheck.h"

int main(int argc, char** argv) {
    // Headless runs stay on one thread: the editor's check works between the frames.
    levels::installClearCheck(&solver::SlicedCheck::make);
    return app::gameMain(argc, argv, {HOPSHOT_INSTALLED_CONTENT});
}
