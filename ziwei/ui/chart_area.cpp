#include "ziwei/ui/ziwei_page.h"
namespace qv {
void build_ziwei_chart_area(QWidget*, QWidget*) {}
std::string render_chart() { return {}; }
}  // namespace qv
