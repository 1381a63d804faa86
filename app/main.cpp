#include "app/dialogs.h"
#include "app/huevane_application.h"
#include "app/tform1.h"

#include <csignal>

int main(int argc, char* argv[])
{
    // Past a file-size limit a write fails and the save reports it, instead of
    // the program being killed.
    std::signal(SIGXFSZ, SIG_IGN);
    HuevaneApplication app(argc, argv);
    TForm1 form(std::make_unique<QtDialogs>());
    form.show();
    return app.exec();
}
