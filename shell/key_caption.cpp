#include "shell/key_caption.h"

#include <optional>

#include "platform/cp1252.h"
#include "platform/key_table.h"
#include "records/key_bindings.h"

namespace brixol {

std::string PlainKeyCaption(int keyCode) {
  const std::string_view name = plat::PlainKeyName(keyCode);
  return name.empty() ? "Key " + std::to_string(keyCode) : std::string(name);
}

std::string KeyCaption(plat::Backend& backend, int keyCode) {
  const std::string name = backend.KeyName(keyCode);
  const std::string shown = plat::Utf8ToCp1252(name);
  // Characters the windows cannot show are left out of `shown`: then the key's place names it.
  if (name.empty() || shown.size() != plat::DecodeUtf8(name).size()) return PlainKeyCaption(keyCode);
  return shown;
}

std::string BindingCaption(plat::Backend& backend, const std::string& binding) {
  const std::optional<int> code = records::KeyCodeOf(binding);
  return code ? KeyCaption(backend, *code) : binding;
}

}  // namespace brixol
