// hopshot: runs headless itself and hands the modes that draw to hopshot-window (app/WindowProgram.h).
#include "app/GameMain.h"

int main(int argc, char** argv) { return app::gameMain(argc, argv, {HOPSHOT_INSTALLED_CONTENT}); }
