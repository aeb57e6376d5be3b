#include "shared/ToolWindow.h"
#include "tablemend/Form1.h"
#include "ui/Application.h"

int main(int argc, char** argv)
{
    const Application application(argc, argv, "Tablemend");
    tablemend::TForm1 window;
    return tool::run(window);
}
