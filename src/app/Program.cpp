#include "app/Program.h"

namespace tw {
struct Program::Windows {};
Program::Program() : w_(std::make_unique<Windows>()) {}
Program::~Program() = default;
void Program::Start() {}
}  // namespace tw
