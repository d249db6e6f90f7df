// The caption-less popup that picks the size of an empty HTML table, or a colour of the web-safe
// palette, for the current document.
#pragma once
#include <windows.h>

#include <string>

#include "ui/check_box.h"
#include "ui/draw_grid.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/speed_button.h"

class TForm1;

class TfrmTblDia : public ui::Form {
 public:
  explicit TfrmTblDia(TForm1* main);

  ui::Label* l1 = nullptr;
  ui::SpeedButton* btnCancel = nullptr;
  ui::DrawGrid* dg1 = nullptr;
  // Made by FormShow: the name box in colour mode for a plain-text document only, the indent box
  // in table mode.
  ui::CheckBox* UseNameBox = nullptr;
  ui::CheckBox* SingleIndentBox = nullptr;
  // The palette's title, made by FormShow in colour mode.
  ui::Label* TitleLabel = nullptr;
  // The desktop's work area in screen pixels, as the last size change found it.
  RECT WorkArea{};

  // A dialog frame without a title bar.
  void CreateParams();

  void FormShow(Component* sender);
  void FormResize(Component* sender);
  void FormKeyDown(Component* sender, WORD& key, unsigned shift);
  void FormClose(Component* sender, ui::CloseAction& action);
  void btnCancelClick(Component* sender);
  void dg1MouseMove(ui::Control* sender, unsigned shift, int x, int y);
  void dg1MouseDown(ui::Control* sender, ui::MouseButton button, unsigned shift, int x, int y);
  void dg1DrawCell(Component* sender, int col, int row, const RECT& rect, unsigned state);
  // Replaces a "#RRGGBB" text that names a colour by the name; returns the same text.
  std::string& HexToColorName(std::string& text);
  void UseNameBoxClick(Component* sender);

  // The grid's border says the mode: single in table mode, none in colour mode.
  bool TableMode() const { return dg1->BorderSingle(); }

 private:
  // The cell under a grid point; a point past the last cell gives the last column or row.
  void CellAt(int x, int y, int& col, int& row) const;
  // What a click on the cell, or Enter on the current cell, does.
  void Choose(ui::MouseButton button, int col, int row);
  void InsertTable(int rows, int columns);
  void CopyTable(int rows, int columns);
  // The colour of the cell and its text in l1, the grid's hint following.
  void ShowCellColor(int col, int row);
  void CenterLabel();
  // A check box beside the Cancel button keeps its width but ends at the popup's edge.
  int FittingWidth(int left, int width) const;
  TForm1* main_;
  SIZE last_size_{};
};

// The popup while a command shows it.
extern TfrmTblDia* frmTblDia;
