#include "courida/MainForm.h"
#include "courida/Unattended.h"
#include "ui/Application.h"

int main(int argc, char** argv)
{
    courida::allowMissingDisplay();
    const Application application(argc, argv, "Courida");
    const courida::LoggedPrompts prompts;

    courida::TMainForm window({});
    window.onClosed([&] { Application::exit(window.hasFailed() ? EXIT_FAILURE : EXIT_SUCCESS); });
    window.open();
    return Application::exec();
}
