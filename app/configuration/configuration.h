// The configuration dialog: the preferences without a menu item of their own, on six pages that
// Apply carries over one at a time and OK all together.
#pragma once
#include <memory>
#include <string>

#include "ui/bevel.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/color_dialog.h"
#include "ui/combo_box.h"
#include "ui/dialogs.h"
#include "ui/draw_grid.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/ini_file.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/page_control.h"
#include "ui/speed_button.h"
#include "ui/string_list.h"
#include "ui/tool_bar.h"

class TForm1;

class TfrmConf : public ui::Form {
 public:
  explicit TfrmConf(TForm1* main);
  ~TfrmConf() override;

  ui::PageControl* pcConf;
  ui::TabSheet* tbsGeneral;
  ui::TabSheet* tbsHtml;
  ui::TabSheet* tbsFilter;
  ui::TabSheet* tbsColors;
  ui::TabSheet* tbsDoc;
  ui::TabSheet* tbsClips;
  ui::Button* btnOk;
  ui::Button* btnApply;
  ui::Button* btnCancel;
  ui::ColorDialog cd1;
  ui::OpenDialog ods;

  // General
  ui::Label* lblMmru;
  ui::ComboBox* cbMmru;
  ui::CheckBox* chkSplash;
  ui::CheckBox* chkNbin;
  ui::CheckBox* chkOneClick;
  ui::CheckBox* chkConfirm;
  ui::CheckBox* chkWarnRtf;
  ui::CheckBox* chkTabsAtBottom;
  ui::CheckBox* chkFontAll;
  ui::CheckBox* chkColorAll;

  // Filters
  ui::Label* lblOpn;
  ui::ListBox* lsbOpn;
  ui::Label* lblSav;
  ui::ListBox* lsbSav;
  ui::Label* lblOS;
  ui::Button* btnAdd;
  ui::SpeedButton* btnAddOpen;
  ui::SpeedButton* btnAddSave;
  ui::Button* btnRemove;
  ui::SpeedButton* SpeedButton1;
  ui::SpeedButton* SpeedButton2;
  ui::Button* btnDefault;
  ui::Label* lblDesc;
  ui::Edit* edtDesc;
  ui::Label* lblExt;
  ui::Edit* edtExt;

  // Colors
  ui::Memo* memCol;
  ui::Button* btnTextCol;
  ui::Label* spTextCol;
  ui::Button* btnBackCol;
  ui::Label* spBackCol;
  ui::DrawGrid* sgCol;
  ui::Label* lblCols;
  ui::CheckBox* chkDefaultCol;

  // Document
  ui::CheckBox* chkBackup;
  ui::Edit* edtBackup;
  ui::CheckBox* chkDefaultWrap;
  ui::CheckBox* chkTrimTrail;
  ui::CheckBox* chkTrimOnSave;
  ui::Label* lblDext;
  ui::ComboBox* cbDext;

  // HTML
  ui::Label* brDefault;
  ui::Edit* edtBmain;
  ui::Button* btnDefaultb;
  ui::Label* brExternal;
  ui::ComboBox* cbUserb;
  ui::Button* btnRmv;
  ui::Button* btnUserb;
  ui::Bevel* gbHtmlbar;
  ui::ToolBar* tbrHbc;
  ui::Memo* memHbc;
  ui::Label* lblTbc;
  ui::Button* btnResetCurrent;
  ui::Button* btnDefaulth;
  ui::Button* btnApplyh;

  // Clips
  ui::ListBox* lbClips;
  ui::Label* Label1;
  ui::Edit* edtPath;
  ui::Label* lblArrow;
  ui::Button* btnNew;
  ui::Button* btnCreate;
  ui::Button* btnDel;
  ui::Label* lblNew;
  ui::Edit* edtNew;
  ui::Label* lblNew2;
  ui::Edit* edtClp;
  ui::Label* lblCtt;
  ui::Label* lblClips00;
  ui::Button* btnImport;

  std::unique_ptr<ui::StringList> OpenMasks;
  std::unique_ptr<ui::StringList> SaveMasks;
  std::unique_ptr<ui::IniFile> IniFile;

  void FormShow(ui::Component* sender);
  void FormClose(ui::Component* sender, ui::CloseAction& action);
  void pcConfChange(ui::Component* sender);
  void btnApplyClick(ui::Component* sender);
  void btnOkClick(ui::Component* sender);
  // Carries one page over; false when the page refused its contents (nothing of it applied).
  bool ApplyPage(int index);
  void SplitFilter(const std::string& filter, ui::StringList& masks, ui::ListBox* listBox);
  void UpdateCloseButton();
  void UpdateFilterEdits();
  void tbsClipsShow(ui::Component* sender);
  void lbClipsClick(ui::Component* sender);
  void edtNewChange(ui::Component* sender);
  void edtNewExit(ui::Component* sender);
  void btnNewClick(ui::Component* sender);
  void btnCreateClick(ui::Component* sender);
  void btnDelClick(ui::Component* sender);
  void btnImportClick(ui::Component* sender);
  bool IsCttFile(const std::string& path);
  bool IsCtlFile(const std::string& path);
  // The ".ctt" file written into the user folder, or empty when nothing was written.
  std::string ImportCtlAsCtt(const std::string& path);

  void lsbOpnEnter(ui::Component* sender);
  void lsbSavEnter(ui::Component* sender);
  void lsbOpnClick(ui::Component* sender);
  void lsbSavClick(ui::Component* sender);
  void edtsExit(ui::Component* sender);
  void btnAddClick(ui::Component* sender);
  void btnAddOpenClick(ui::Component* sender);
  void btnAddSaveClick(ui::Component* sender);
  void btnRemoveClick(ui::Component* sender);
  void SpeedButton1Click(ui::Component* sender);
  void SpeedButton2Click(ui::Component* sender);
  void btnDefaultClick(ui::Component* sender);

  void btnTextColClick(ui::Component* sender);
  void btnBackColClick(ui::Component* sender);
  void sgColDrawCell(ui::Component* sender, int col, int row, const RECT& rect, unsigned state);
  void sgColMouseDown(ui::Control* sender, ui::MouseButton button, unsigned shift, int x, int y);
  void sgColMouseMove(ui::Control* sender, unsigned shift, int x, int y);
  void chkDefaultColClick(ui::Component* sender);

  void chkBackupClick(ui::Component* sender);

  void btnDefaultbClick(ui::Component* sender);
  void btnUserbClick(ui::Component* sender);
  void btnRmvClick(ui::Component* sender);
  void cbUserbChange(ui::Component* sender);
  void tbcClicks(ui::Component* sender);
  void memHbcChange(ui::Component* sender);
  void btnApplyhClick(ui::Component* sender);
  void btnDefaulthClick(ui::Component* sender);
  void btnResetCurrentClick(ui::Component* sender);
  void tbsHtmlShow(ui::Component* sender);
  void tbsHtmlMouseMove(ui::Control* sender, unsigned shift, int x, int y);
  // The strip button that is down, or null.
  ui::ToolButton* PressedStripButton() const;

  // The sample's colours: text (its font colour) and background.
  ui::Color SampleTextColor() const;
  ui::Color SampleBackColor() const;
  void SetSampleColors(ui::Color text, ui::Color background);

 private:
  // The list that lblOS names, with its masks; null while neither was entered.
  ui::ListBox* NamedList() const;
  ui::StringList* NamedMasks() const;
  void ShowRow(ui::ListBox* list, ui::StringList& masks);
  void AddFilter(ui::ListBox* list, ui::StringList& masks);
  void MoveRow(int by);
  void EnterList(bool open);
  void BuildHtmlPage();
  void BuildClipsPage();
  // The program folder's "user" folder, where created and converted clip files go.
  std::string UserClipFolder() const;
  // Between New and Create: a placeholder row ends the list.
  bool ClipEntryPending() const;
  bool RowHasPair(int row) const;
  // Drops the placeholder row and puts the buttons back.
  void EndClipEntry();
  // "CLIPS"/"Items" and the paths of the pairs from `from` on.
  void WriteUserClipKeys(int from);
  // With the table full, says so and returns true.
  bool RefuseWhenFull();
  void ImportClipFile(std::string path);
  // The row whose library the description field shows; a click moves the list's selection
  // before the field hears that it lost the focus.
  int shownClipRow_ = -1;
  void FillHtmlPage();
  bool ApplyHtml();
  // Runs the OnShow of the page that has just become active.
  void PageShown();
  void SetBrowserRows(const std::vector<std::string>& rows, int selected);
  void ApplyGeneral();
  bool ApplyFilters();
  void ApplyColors();
  bool ApplyDocument();
  TForm1* main_;
};
