#include "ziwei/ui/ziwei_page.h"
namespace qv {
void on_flow_entry_key(int, int) {}
void on_flow_prev_clicked() {}
void on_flow_next_clicked() {}
}  // namespace qv
