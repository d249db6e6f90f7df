// The clip item editor: the header and body of the clips of the library that the Clip Box shows,
// with the list of all headers, the library chooser, one-shot case conversion and Remove Now.
#pragma once
#include <string>

#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/radio_group.h"

class TForm1;

enum class EditItemMode { Modify, Add, Insert };

class TfrmEditItem : public ui::Form {
 public:
  // The mode gives the form's and the two buttons' captions and hints.
  TfrmEditItem(TForm1* main, EditItemMode mode);

  EditItemMode Mode() const { return mode_; }

  ui::Label* lblTitle;
  ui::Label* Label1;
  ui::Edit* edtTitle;
  ui::Label* lblBody;
  ui::Label* Label2;
  ui::CheckBox* chkWrap;
  ui::Memo* memBody;
  ui::ComboBox* cbGroup;
  ui::ListBox* lbxTitles;
  ui::Button* btnOk;
  ui::Button* btnCancel;
  ui::Button* btnChange;
  ui::Button* btnRemove;
  ui::Button* btnHelp;
  ui::RadioGroup* rgCase;
  ui::Label* lblIndexCaption;
  ui::Label* lblIndex;

  // The row of lbxTitles whose header and body the boxes hold.
  int EditedItem = -1;
  // The header box had the focus last (else the body box): the case conversion works on it.
  bool TitleFocused = false;

  void FormShow(ui::Component* sender);
  void FormCloseQuery(ui::Component* sender, bool& canClose);
  void chkWrapClick(ui::Component* sender);
  void btnOkClick(ui::Component* sender);
  void btnChangeClick(ui::Component* sender);
  void btnRemoveClick(ui::Component* sender);
  void rgCaseClick(ui::Component* sender);
  void lbxTitlesClick(ui::Component* sender);
  void lbxTitlesDblClick(ui::Component* sender);
  void cbGroupChange(ui::Component* sender);
  void edtTitleChange(ui::Component* sender);
  void memBodyChange(ui::Component* sender);
  void edtTitleEnter(ui::Component* sender);
  void memBodyEnter(ui::Component* sender);
  void edtTitleKeyPress(ui::Component* sender, char& key);
  void btnOkMouseMove(ui::Component* sender);
  void btnChangeMouseMove(ui::Component* sender);

 private:
  bool BoxesChanged() const;
  void MarkUnchanged();
  void ShowLength(ui::Label* label, const std::string& text);
  // Puts text into the body, its length label following.
  void SetBodyText(const std::string& text);
  void FocusHeaderOrBody();
  // Stores the changed header and body into `item` (the header also into its rows).
  void StoreChanges(int item);
  void Warn(const std::string& text, const std::string& caption);
  TForm1* main_;
  EditItemMode mode_;
};
