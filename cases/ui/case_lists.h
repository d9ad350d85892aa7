#pragma once
namespace qv {
void refresh_case_lists();
void on_bazi_save_case_clicked();
void on_zw_save_case_clicked();
void on_bazi_case_double_click();
void on_zw_case_double_click();
// Right click on either case list: pops up 案例菜单.
void on_case_list_right_click();
void on_delete_case_selected();
}  // namespace qv
