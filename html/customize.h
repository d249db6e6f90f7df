// The page outline generator: a modal dialog that composes the skeleton of a web page (title, META
// tags, background image, the five page colours), shows it in the embedded browser and inserts it
// around the caret or the selection of the current document.
#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "ui/bevel.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/color_dialog.h"
#include "ui/combo_box.h"
#include "ui/dialogs.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/rich_edit.h"
#include "ui/shape.h"
#include "ui/speed_button.h"
#include "ui/web_browser.h"

class TForm1;
class TmyR;

class TfrmCustomize : public ui::Form {
 public:
  explicit TfrmCustomize(TForm1* main);
  ~TfrmCustomize() override;

  ui::Label* lblTitle;
  ui::Edit* edtTitle;
  ui::CheckBox* chkBkimg;
  ui::Edit* edtImg;
  ui::Button* Button1;
  ui::Label* Label2;
  ui::Bevel* Bevel2;
  ui::CheckBox* chkCtype;
  ui::ComboBox* cbCtype;
  ui::CheckBox* chkAuthor;
  ui::Edit* edtAuthor;
  ui::CheckBox* chkKey;
  ui::Edit* edtKey;
  ui::CheckBox* chkDesc;
  ui::Edit* edtDesc;
  ui::Label* Label1;
  ui::Bevel* Bevel1;
  ui::Label *lblBclr, *lblText, *lblLink, *lblVisited, *lblActive;
  ui::Shape *spBclr, *spText, *spLink, *spVisited, *spActive;
  ui::Edit *edtBclr, *edtText, *edtLink, *edtVisited, *edtActive;
  ui::Button* btnDefault;
  // The simulated view; made when the dialog is shown, and only when the system has the browser.
  ui::WebBrowser* wb1 = nullptr;
  ui::SpeedButton* SpeedButton1;
  ui::Button* btnCopy2;
  ui::Button* btnPreview;
  ui::Button* btnReset;
  ui::Button* btnBuild;
  ui::Button* btnOK;
  ui::Button* btnCancel;

  std::string PreviewFile;
  ui::RichEdit* OutlineEditor = nullptr;
  TmyR* DocumentEditor = nullptr;
  std::unique_ptr<ui::OpenDialog> BackImageDialog;
  std::unique_ptr<ui::ColorDialog> ShapeColorDialog;
  bool HexKeyPressed = false;
  bool HasWebControl = false;

  // The folder where the system keeps its libraries (GetSystemDirectoryA unless replaced).
  std::function<std::string()> SystemFolder;

  // Where the simulated view and the outline editor stand, in the dialog's client area.
  static constexpr RECT kViewArea{17, 284, 17 + 489, 284 + 95};

  void FormShow(ui::Component* sender);
  void FormClose(ui::Component* sender, ui::CloseAction& action);
  void FormMouseMove(ui::Component* sender);
  void btnResetClick(ui::Component* sender);
  void btnBuildClick(ui::Component* sender);
  void btnPreviewClick(ui::Component* sender);
  void btnCopy2Click(ui::Component* sender);
  void btnOKClick(ui::Component* sender);
  void btnDefaultClick(ui::Component* sender);
  void Button1Click(ui::Component* sender);
  void chkbksClick(ui::Component* sender);
  void spsMouseDown(ui::Control* sender, ui::MouseButton button, unsigned shift, int x, int y);
  void edtTextKeyDown(ui::Component* sender, WORD& key, unsigned shift);
  void edtTextKeyPress(ui::Component* sender, char& key);
  void edtTextChange(ui::Component* sender);
  void SpeedButton1Click(ui::Component* sender);

  // The page: the outline with `body` as its content (empty for the outline that is inserted).
  // With `forView`, the background image's path is the one the simulated view can find.
  std::string BuildOutline(const std::string& body, bool forView) const;
  bool CreateOutlineEditor();

  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void ReadAuthor();
  void SetDefaultColors();
  // The label whose font a colour square and its box colour (null for the background).
  ui::Label* LabelOf(ui::Control* squareOrBox) const;
  ui::Shape* ShapeOf(ui::Control* box) const;
  ui::Edit* EditOf(ui::Control* square) const;
  void DestroyOutlineEditor();
  void DeletePreviewFile();
  static void PointAt(ui::Control* control);
  TForm1* main_;
};

extern TfrmCustomize* frmCustomize;
