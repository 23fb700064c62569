// hopshot-window, and the browser's program: every mode, the window and the pictures included.
#include "app/GameMain.h"
#include "app/PictureRunner.h"
#include "app/WindowRunner.h"

int main(int argc, char** argv) {
    static const app::Drawing drawing{app::runPictures, app::runWindow};
    return app::gameMain(argc, argv, {HOPSHOT_INSTALLED_CONTENT, &drawing});
}
