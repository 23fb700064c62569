// hopshot-window, and the browser's program: every mode, the window and the pictures included.
#include "app/GameMain.h"
#include "app/PictureRunner.h"
#include "app/WindowRunner.h"
#include "levels/ClearCheck.h"
#ifdef __EMSCRIPTEN__
#include "solver/SlicedCheck.h"
#else
#include "solver/ThreadedCheck.h"
#endif

int main(int argc, char** argv) {
    // The editor's check of a map: on a thread of its own, or in the browser (a build without threads)
    // between the frames.
#ifdef __EMSCRIPTEN__
    levels::installClearCheck(&solver::SlicedCheck::make);
#else
    levels::installClearCheck(&solver::ThreadedCheck::make);
#endif
    static const app::Drawing drawing{app::runPictures, app::runWindow};
    return app::gameMain(argc, argv, {HOPSHOT_INSTALLED_CONTENT, &drawing});
}
