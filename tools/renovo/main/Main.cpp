#include "renovo/MainForm.h"
#include "shared/ToolWindow.h"
#include "ui/Application.h"

int main(int argc, char** argv)
{
    const Application application(argc, argv, "Renovo");
    renovo::TMainForm window;
    return tool::run(window);
}
