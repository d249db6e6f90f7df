// View options: the bars, check items and the title bar.
#include "app/documents/myr.h"
#include "app/window/main_window.h"

namespace {

bool IsChecked(const ui::MenuItem* item) { return item && item->Checked(); }

// A bar whose buttons change: its drawing held and its height following the buttons until the
// change ends, then drawn afresh, also when the change fails.
class BarChange {
 public:
  explicit BarChange(ui::ToolBar* bar) : bar_(bar) {
    bar_->Invalidate(false);
    bar_->SetRedraw(false);
    bar_->SetAutoSize(true);
  }
  ~BarChange() {
    bar_->SetAutoSize(false);
    bar_->SetRedraw(true);
    bar_->Invalidate(true);
  }
  BarChange(const BarChange&) = delete;
  BarChange& operator=(const BarChange&) = delete;

 private:
  ui::ToolBar* bar_;
};

// Big buttons show their captions without tips; small ones are image buttons with tips.
void ShowBigButtons(ui::ToolBar* bar, bool big) {
  bar->SetShowCaptions(big);
  bar->SetShowHints(!big);
  if (!big) {
    bar->SetButtonHeight(22);
    bar->SetButtonWidth(23);
  }
}

struct BigCaption {
  ui::ToolButton* TMenuItems::*button;
  const char* caption;
};

// The captions of the main tool bar's big buttons; btnFolders shows its image alone, and btnReload
// is named by the mode of Quick Open.
const BigCaption kBigCaptions[] = {
    {&TMenuItems::btnNew, "New"},           {&TMenuItems::btnOpen, "Open"},
    {&TMenuItems::btnSave, "Save"},         {&TMenuItems::btnClose, "Close"},
    {&TMenuItems::btnCopy, "Copy"},         {&TMenuItems::btnPaste, "Paste"},
    {&TMenuItems::btnPasteNew, "Paste N."}, {&TMenuItems::btnCut, "Cut"},
    {&TMenuItems::btnDel, "Delete"},        {&TMenuItems::btnUndo, "Undo"},
    {&TMenuItems::btnFind, "Find"},         {&TMenuItems::btnReplace, "Replace"},
    {&TMenuItems::btnFAgain, "..Again"},    {&TMenuItems::btnIndent, "..Indent"},
    {&TMenuItems::btnWordWrap, "Wrap.."},   {&TMenuItems::btnReverse, "Reverse"},
    {&TMenuItems::btnReload, nullptr},      {&TMenuItems::btnSetColors, "Color.."},
    {&TMenuItems::btnClips, "Clip"},        {&TMenuItems::btnVHtmlBar, "HTML.."},
    {&TMenuItems::btnDelf, "Delete.."},     {&TMenuItems::btnOntop, "On Top"},
    {&TMenuItems::btnExit, "Exit"},
};

void SetBarFlat(ui::ToolBar* bar, bool flat) {
  bar->SetAutoSize(true);
  bar->SetFlat(flat);
  bar->SetAutoSize(false);
}

}  // namespace

void TForm1::ApplyBarVisibility(Component* sender) {
  auto* item = static_cast<ui::MenuItem*>(sender);
  if (!item) return;
  const bool on = item->Checked();
  if (item == mnuVMainToolbar) {
    ToolBar1->SetVisible(on);
  } else if (item == mnuVHtmlBar) {
    HtmlBar->SetVisible(on);
    if (btnVHtmlBar) btnVHtmlBar->SetDown(on);
  } else if (item == mnuVStatusbar) {
    StatusBar1->SetVisible(on);
  } else if (item == mnuButtonText) {
    BarChange change(ToolBar1);
    if (on) {
      for (const BigCaption& row : kBigCaptions)
        if (ui::ToolButton* button = this->*(row.button))
          button->SetCaption(row.caption ? row.caption : ReloadButtonCaption());
    }
    ShowBigButtons(ToolBar1, on);
  } else if (item == mnuBigButtonsh) {
    BarChange change(HtmlBar);
    ShowBigButtons(HtmlBar, on);
  }
  StackBottomControls();
}

void TForm1::StackBottomControls() {
  // Each control moved below the bottom edge goes lowest, so the lowest one moves last.
  const int below = ClientRect().bottom;
  if (ResultBox && ResultSplitter && ResultBox->Visible()) {
    ResultSplitter->SetTop(below);
    ResultBox->SetTop(below);
  }
  if (HtmlBar->GetAlign() == ui::Align::Bottom && HtmlBar->Visible()) HtmlBar->SetTop(below);
  if (StatusBar1->Visible()) StatusBar1->SetTop(below);
}

void TForm1::CenterEmptyAreaLabel(bool afterResize) {
  const int w = Width(), h = Height(), l = lll->Width(), labelHeight = lll->Height();
  const int left = pc0->Visible() ? (w + pc0->Width() - l) / 2 : (w - l) / 2;
  const int top = afterResize ? (h - labelHeight) / 2 : (h - 3 * labelHeight) / 2;
  lll->SetBounds(left, top, l, labelHeight);
}

void TForm1::FormResize(Component*) {
  StackBottomControls();
  CenterEmptyAreaLabel(true);
  // A wrapable bar takes the rows that the new width asks for.
  for (ui::ToolBar* bar : {ToolBar1, HtmlBar})
    if (bar->Wrapable()) {
      bar->SetAutoSize(true);
      bar->SetAutoSize(false);
    }
}

void TForm1::mnuViewbarsClick(Component*) {
  mnuVMainToolbar->SetChecked(!mnuVMainToolbar->Checked());
  ApplyBarVisibility(mnuVMainToolbar);
  CenterEmptyAreaLabel();
}

void TForm1::mnuVHtmlBarClick(Component*) {
  mnuVHtmlBar->SetChecked(!mnuVHtmlBar->Checked());
  if (btnVHtmlBar) btnVHtmlBar->SetDown(mnuVHtmlBar->Checked());
  ApplyBarVisibility(mnuVHtmlBar);
}

void TForm1::mnuVStatusbarClick(Component*) {
  mnuVStatusbar->SetChecked(!mnuVStatusbar->Checked());
  ApplyBarVisibility(mnuVStatusbar);
  CenterEmptyAreaLabel();
  StackBottomControls();
}

void TForm1::mnuButtonTextClick(Component*) {
  mnuButtonText->SetChecked(!mnuButtonText->Checked());
  ApplyBarVisibility(mnuButtonText);
}

void TForm1::mnuBigButtonshClick(Component*) {
  mnuBigButtonsh->SetChecked(!mnuBigButtonsh->Checked());
  ApplyBarVisibility(mnuBigButtonsh);
}

void TForm1::SwitchWrapable(ui::MenuItem* item, ui::ToolBar* bar) {
  item->SetChecked(!item->Checked());
  bar->SetAutoSize(true);
  bar->SetWrapable(item->Checked());
  bar->SetAutoSize(false);
  StackBottomControls();
}

void TForm1::mnuWrapToolbarClick(Component*) { SwitchWrapable(mnuWrapToolbar, ToolBar1); }

void TForm1::mnuWrapHtmlbarClick(Component*) { SwitchWrapable(mnuWrapHtmlbar, HtmlBar); }

void TForm1::mnuHBtmClick(Component*) {
  if (mnuHBtm->Caption() == "Move to the &Bottom") {
    HtmlBar->SetAlign(ui::Align::Bottom);
    mnuHBtm->SetCaption("Move to the &Top");
    StackBottomControls();
  } else {
    HtmlBar->SetAlign(ui::Align::Top);
    mnuHBtm->SetCaption("Move to the &Bottom");
  }
}

void TForm1::mnuOntopClick(Component*) {
  mnuOntop->SetChecked(!mnuOntop->Checked());
  if (btnOntop) btnOntop->SetDown(mnuOntop->Checked());
  SetTopMost(mnuOntop->Checked());
}

void TForm1::FitListBoxExtent(ui::ListBox* listBox) {
  // An empty list keeps the extent it had. The list keeps its widest row's width as rows come
  // and go, so the measuring of every row happens only after a change of font or of that row.
  if (listBox->Count() == 0) return;
  listBox->SetHorizontalExtent(listBox->WidestItem() + 4);
}

void TForm1::ApplyBarStyles() {
  if (mnuHBtm)
    mnuHBtm->SetCaption(HtmlBar->GetAlign() == ui::Align::Bottom ? "Move to the &Top"
                                                                   : "Move to the &Bottom");
  HtmlBar->SetVisible(IsChecked(mnuVHtmlBar));
  ApplyBarVisibility(mnuButtonText);
  ApplyBarVisibility(mnuBigButtonsh);
  SetBarFlat(ToolBar1, !IsChecked(mnuObtns));
  SetBarFlat(HtmlBar, !IsChecked(mnuObtnsh));
}

void TForm1::TtoggleChecks(Component* sender) {
  auto* item = static_cast<ui::MenuItem*>(sender);
  item->SetChecked(!item->Checked());
  if (item == mnuObtns) {
    SetBarFlat(ToolBar1, !item->Checked());
  } else if (item == mnuObtnsh) {
    SetBarFlat(HtmlBar, !item->Checked());
  } else if (item == mnuShowMenu) {
    SetMenu(mnuShowMenu->Checked() ? MainMenu1.get() : nullptr);
    mnpHideMenu->SetChecked(!mnuShowMenu->Checked());
    if (mnpHideMenu2) mnpHideMenu2->SetChecked(mnpHideMenu->Checked());
  } else if (item == mnpHideMenu || (item == mnpHideMenu2 && mnpHideMenu2)) {
    SetMenu(item->Checked() ? nullptr : MainMenu1.get());
    ui::MenuItem* other = item == mnpHideMenu ? mnpHideMenu2 : mnpHideMenu;
    if (other) other->SetChecked(item->Checked());
    mnuShowMenu->SetChecked(!item->Checked());
  } else if (item == mnuVresult) {
    if (item->Checked()) {
      if (ResultBox) {
        ResultBox->SetVisible(true);
        ResultSplitter->SetVisible(true);
      } else {
        CreateResultBox(this);
      }
      // The window ends with the Result Box, the HTML bar when it stands at the bottom, and the
      // status bar.
      StackBottomControls();
    } else if (ResultBox) {
      ResultBox->SetVisible(false);
      ResultSplitter->SetVisible(false);
    }
    if (TmyR* editor = ActiveEditor()) editor->Invalidate();
  } else if (item == mnuShortPathName) {
    SetWindowTitle(DocumentName(pc1->ActivePageIndex()));
  }
}

void TForm1::View1Click(Component*) {
  mnuVHtmlBar->SetChecked(HtmlBar->Visible());
  mnuHBtm->SetVisible(mnuVHtmlBar->Checked());
  sepHtm->SetVisible(mnuVHtmlBar->Checked());
  mnuWrapHtmlbar->SetVisible(HtmlBar->Visible());
  // A clip search shows the Result Box without this item.
  mnuVresult->SetChecked(ResultBox && ResultBox->Visible());
  mnuButtonText->SetVisible(ToolBar1->Visible());
  mnuObtns->SetVisible(ToolBar1->Visible());
  mnuBigButtonsh->SetVisible(HtmlBar->Visible());
  mnuObtnsh->SetVisible(HtmlBar->Visible());
}

void TForm1::mnuFpClick(Component*) {
  mnuFp->SetChecked(!mnuFp->Checked());
  if (pc1->PageCount() == 0) return;
  if (TmyR* editor = ActiveEditor(); editor && !editor->FileName.empty())
    SetWindowTitle(editor->FileName);
}

void TForm1::Options1Click(Component*) {
  mnuSaveSettingsNow->SetVisible(!mnuSaveSettingsonExit->Checked());
  // The line above the settings items shows only with one of them: else it ends the menu.
  for (int i = 1; i < Options1->Count(); ++i)
    if (Options1->Items(i) == mnuSaveSettingsonExit)
      Options1->Items(i - 1)->SetVisible(mnuSaveSettingsonExit->Visible() ||
                                         mnuSaveSettingsNow->Visible());
  TmyR* editor = pc1->PageCount() > 0 ? ActiveEditor() : nullptr;
  mnuUseDefault->SetEnabled(editor && editor->PlainText);
  RefreshShortcutItems();
}
