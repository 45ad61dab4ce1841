// Temporary: the key dialog and the about box are being built.
#include "shell/app.h"

namespace brixol {

Form2::Form2(plat::Runtime& rt) : plat::Form(rt, "Form2", 237, 217) {}
void Form2::Layout() {}
Form4::Form4(plat::Runtime& rt) : plat::Form(rt, "Form4", 246, 266) {}
void Form4::Layout() {}
void App::WireKeyDialog() {}
void App::WireAboutBox() {}

}  // namespace brixol
