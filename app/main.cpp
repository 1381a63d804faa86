#include "app/dialogs.h"
#include "app/huevane_application.h"
#include "app/tform1.h"

int main(int argc, char* argv[])
{
    HuevaneApplication app(argc, argv);
    TForm1 form(std::make_unique<QtDialogs>());
    form.show();
    return app.exec();
}
