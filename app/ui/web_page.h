#pragma once
class QWidget;
namespace qv {
// The web page's controls: back, forward, the address box, go and the browser.
void build_web_page(QWidget* page, bool with_browser);
void web_page_thread();
void load_web_page();
void on_web_back_clicked();
void on_web_forward_clicked();
void on_web_go_clicked();
bool on_browser_event();
}  // namespace qv
