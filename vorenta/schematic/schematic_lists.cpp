#include "schematic/schematic_lists.h"

#include "platform/qt/runtime.h"

namespace vorenta {

void SchematicLabel::SetText(std::string_view text) { Text = platform::qt::fixed_text(text, kLabelTextLength); }

bool SchematicLists::add_Mse(const SchematicSegment& segment) {
  if (MseCount >= kMseCapacity) return false;
  Mse[static_cast<std::size_t>(MseCount++)] = segment;
  return true;
}

bool SchematicLists::add_Mmo(const SchematicLabel& label) {
  if (MmoCount >= kMmoCapacity) return false;
  SchematicLabel& slot = Mmo[static_cast<std::size_t>(MmoCount++)];
  slot = label;
  slot.SetText(label.Text);
  return true;
}

}  // namespace vorenta
