// FrameBuilder: the Frame Builder dialog.
#include "dialogs/FrameBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include "ui/LowerCaseEdit.h"

namespace tw {

namespace {

// Which of the size boxes a layout uses, and how tall the window is then.
struct LayoutView {
  // Covers the seven controls of the third row. ApplyLayout sets them by this flag first and then
  // applies w3 and h3, so inside a shown third row those two flags have the last word on the width
  // and height boxes.
  bool row3;
  // ViewOf fills these by position, so adding or moving a field means changing each of its brace
  // lists too.
  bool w1, h1, w2, h2, w3, h3;
  int outerHeight;
};

// Two columns show just the two width boxes, and two rows just the two height boxes, since the
// other dimension divides nothing there.
LayoutView ViewOf(FrameLayout layout) {
  switch (layout) {
    case FrameLayout::TwoColumns:
      return {false, true, false, true, false, false, false, FrameBuilderDialog::kTwoFrameOuterHeight};
    case FrameLayout::TwoRows:
      return {false, false, true, false, true, false, false, FrameBuilderDialog::kTwoFrameOuterHeight};
    case FrameLayout::ColumnsAboveRow:
    case FrameLayout::RowAboveColumns:
      // Both three-frame layouts show the width of frame 1 and the heights of frames 2 and 3.
      // Frame 3 is the full-width row in either picture, below or above, so one answer serves
      // both.
      return {true, true, false, false, true, false, true, FrameBuilderDialog::kThreeFrameOuterHeight};
    case FrameLayout::None:
      break;
  }
  // With no layout the answer is the state the constructor leaves: the boxes of three rows shown
  // in the tall window.
  return {true, true, true, true, true, true, true, FrameBuilderDialog::kThreeFrameOuterHeight};
}

// Control positions, pixels in the client area.
constexpr int kClientWidth = 515;
constexpr int kPictureTop = 26;
constexpr int kPictureWidth = 72;
constexpr int kPictureHeight = 44;
constexpr int kHeadingTop = 96;
// Rows are 28 apart, a 24-pixel box and a gap of 4. The buttons start 8 below the last row in use:
// 142 + 24 + 8 = 174 for two rows and 170 + 24 + 8 = 202 for three, so these numbers must change
// together.
constexpr int kRowTop[3] = {114, 142, 170};  // frames 1 to 3
constexpr int kRowHeight = 24;
constexpr int kButtonsBelowTwoRows = 174;
constexpr int kButtonsBelowThreeRows = 202;
// The columns run left to right without overlap: the source box ends at 8 + 112 = 120 and its
// browse button starts at 122, and so on to the check box, which ends at 422 + 90 = 512 inside the
// client width of 515.
constexpr int kSourceX = 8, kSourceW = 112;
constexpr int kBrowseX = 122, kBrowseW = 24;
constexpr int kNameX = 150, kNameW = 86;
constexpr int kWidthX = 242, kSizeW = 44;
constexpr int kHeightX = 292;
constexpr int kScrollX = 344, kScrollW = 72;
constexpr int kNoResizeX = 422, kNoResizeW = 90;

// The index runs from 0 to 3 and gives 24, 152, 280 and 408. The last picture ends at 408 + 72 =
// 480, so a fifth would not fit the client width.
int PictureX(int i) { return 24 + i * 128; }

// What each layout's picture shows, for a listener.
QString LayoutName(FrameLayout layout) {
  switch (layout) {
    case FrameLayout::TwoColumns: return QStringLiteral("Layout: two columns");
    case FrameLayout::TwoRows: return QStringLiteral("Layout: two rows");
    case FrameLayout::ColumnsAboveRow: return QStringLiteral("Layout: two columns above a row");
    case FrameLayout::RowAboveColumns: return QStringLiteral("Layout: a row above two columns");
    case FrameLayout::None: break;
  }
  return QString();
}

// Works on a copy of the font, so a widget turns bold only when the caller sets the result back on
// it.
QFont Bold(QFont f) {
  f.setBold(true);
  return f;
}

QLabel* Heading(QWidget* parent, const char* name, const QString& caption, int x, int y, int w) {
  auto* l = Named<QLabel>(parent, name, caption);
  l->setFont(Bold(l->font()));
  l->setGeometry(x, y, w, 16);
  return l;
}

// In a frame set "*" stands for the space left over, which makes it a usable start value.
// ResetBoxes puts the same text back.
QLineEdit* SizeBox(QWidget* parent, const char* name) {
  return Named<QLineEdit>(parent, name, QStringLiteral("*"));
}

// One rectangle of a layout picture, carrying its frame number.
void PictureCell(QWidget* picture, const QString& number, const QRect& r) {
  auto* cell = new QLabel(number, picture);
  cell->setFrameShape(QFrame::Box);
  cell->setAlignment(Qt::AlignCenter);
  // A label normally lets its parent show through. The fill and the fixed palette keep the picture
  // black on white whatever the desktop theme.
  cell->setAutoFillBackground(true);
  QPalette p = cell->palette();
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::WindowText, Qt::black);
  cell->setPalette(p);
  cell->setGeometry(r);
}

QWidget* Picture(QWidget* parent, int i, FrameLayout layout) {
  auto* pic = new QWidget(parent);
  pic->setObjectName(QStringLiteral("LayoutPicture%1").arg(i + 1));
  pic->setGeometry(PictureX(i), kPictureTop, kPictureWidth, kPictureHeight);
  // With 72 by 44 pixels, hw is 36 and hh is 22. In two columns the first cell covers x 0 to 36
  // and the second 36 to 71, so both draw their border on column 36; without the extra pixel the
  // line would be doubled.
  const int w = kPictureWidth, h = kPictureHeight, hw = w / 2, hh = h / 2;
  // Neighbouring cells share their border line.
  switch (layout) {
    case FrameLayout::TwoColumns:
      PictureCell(pic, QStringLiteral("1"), {0, 0, hw + 1, h});
      PictureCell(pic, QStringLiteral("2"), {hw, 0, w - hw, h});
      break;
    case FrameLayout::TwoRows:
      PictureCell(pic, QStringLiteral("1"), {0, 0, w, hh + 1});
      PictureCell(pic, QStringLiteral("2"), {0, hh, w, h - hh});
      break;
    case FrameLayout::ColumnsAboveRow:
      PictureCell(pic, QStringLiteral("1"), {0, 0, hw + 1, hh + 1});
      PictureCell(pic, QStringLiteral("2"), {hw, 0, w - hw, hh + 1});
      PictureCell(pic, QStringLiteral("3"), {0, hh, w, h - hh});
      break;
    case FrameLayout::RowAboveColumns:
      PictureCell(pic, QStringLiteral("3"), {0, 0, w, hh + 1});
      PictureCell(pic, QStringLiteral("1"), {0, hh, hw + 1, h - hh});
      PictureCell(pic, QStringLiteral("2"), {hw, hh, w - hw, h - hh});
      break;
    case FrameLayout::None:
      break;
  }
  return pic;
}

}  // namespace

// Leaves no layout checked, so ChosenLayout returns None until the user picks one. The controls
// have to exist before ChainTabs and Wire are given their pointers.
FrameBuilderDialog::FrameBuilderDialog(const FormContext& ctx, QWidget* parent)
    : DialogForm(QStringLiteral("Form8"), QStringLiteral("Frame Builder"), ctx, parent),
      openDialog_(ctx.platform) {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  // The layout heights include caption and border while setFixedSize takes the client area, hence
  // the subtraction here and in ApplyLayout.
  setFixedSize(kClientWidth, kThreeFrameOuterHeight - kDecorationHeight);

  Heading(this, "Label1", QStringLiteral("Select frame layout"), 8, 6, 200);
  for (std::size_t i = 0; i < kLayouts.size(); ++i) {
    const int x = PictureX(static_cast<int>(i));
    Picture(this, static_cast<int>(i), kLayouts[i]);
    // No caption: the picture above says what the button picks.
    QRadioButton*& radio = layoutRadios_[i];
    // The radio buttons share the dialog as parent, which makes Qt treat them as one exclusive
    // group. Parented to their pictures, they could be checked independently.
    radio = new QRadioButton(this);
    radio->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
    radio->setGeometry(x + kPictureWidth / 2 - 9, kPictureTop + kPictureHeight + 4, 20, 20);
    SpeakAs(radio, LayoutName(kLayouts[i]));
  }

  Heading(this, "Label12", QStringLiteral("Source"), kSourceX, kHeadingTop, kSourceW);
  Heading(this, "Label13", QStringLiteral("Name"), kNameX, kHeadingTop, kNameW);
  Heading(this, "Label14", QStringLiteral("Width"), kWidthX, kHeadingTop, kSizeW + 6);
  Heading(this, "Label15", QStringLiteral("Height"), kHeightX, kHeadingTop, kScrollX - kHeightX);
  Heading(this, "Label16", QStringLiteral("Scrolling"), kScrollX, kHeadingTop, kScrollW);

  const QStringList names = {QStringLiteral("_blank"), QStringLiteral("_self"),
                             QStringLiteral("_parent"), QStringLiteral("_top")};
  const QStringList scrolling = {QStringLiteral("Auto"), QStringLiteral("Yes"),
                                 QStringLiteral("No")};
  // The object names of each frame's controls, frame 1 to 3.
  const char* sourceNames[] = {"Edit1", "Edit5", "Edit6"};
  // Position k in each of these arrays belongs to frame k + 1. The numbers follow no common
  // formula: frame 2 has Edit5 for its source but Edit9 and Edit11 for its sizes.
  const char* browseNames[] = {"SpeedButton1", "SpeedButton2", "SpeedButton3"};
  const char* nameNames[] = {"ComboBox4", "ComboBox5", "ComboBox6"};
  const char* widthNames[] = {"Edit3", "Edit9", "Edit10"};
  const char* heightNames[] = {"Edit4", "Edit11", "Edit12"};
  const char* scrollNames[] = {"ComboBox1", "ComboBox2", "ComboBox3"};
  const char* noResizeNames[] = {"CheckBox1", "CheckBox2", "CheckBox3"};
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    // A reference, so the pointers assigned below land in rows_, where the other methods find
    // them.
    RowControls& r = rows_[k];
    const int y = kRowTop[k];
    r.source = Named<LowerCaseEdit>(this, sourceNames[k]);
    r.source->setGeometry(kSourceX, y, kSourceW, kRowHeight);
    r.browse = Named<QToolButton>(this, browseNames[k]);
    IconOnFirstShow(r.browse, QStyle::SP_DirOpenIcon);
    // A browse button must be reachable without the mouse.
    r.browse->setFocusPolicy(Qt::StrongFocus);
    r.browse->setGeometry(kBrowseX, y, kBrowseW, kRowHeight);
    r.name = MakeList(this, nameNames[k], names, QString());
    r.name->setGeometry(kNameX, y, kNameW, kRowHeight);
    r.width = SizeBox(this, widthNames[k]);
    r.width->setGeometry(kWidthX, y, kSizeW, kRowHeight);
    r.height = SizeBox(this, heightNames[k]);
    r.height->setGeometry(kHeightX, y, kSizeW, kRowHeight);
    r.scrolling = MakeList(this, scrollNames[k], scrolling, QStringLiteral("Auto"));
    r.scrolling->setGeometry(kScrollX, y, kScrollW, kRowHeight);
    r.noResize = Named<QCheckBox>(this, noResizeNames[k], QStringLiteral("No Resize"));
    r.noResize->setFont(Bold(r.noResize->font()));
    r.noResize->setGeometry(kNoResizeX, y, kNoResizeW, kRowHeight);
    // The headings stand over the columns; a listener hears which frame too.
    const QString frame = QStringLiteral("Frame %1").arg(k + 1);
    SpeakAs(r.source, frame + QStringLiteral(" source"));
    SpeakAs(r.browse, QStringLiteral("Browse for frame %1 source").arg(k + 1));
    SpeakAs(r.name, frame + QStringLiteral(" name"));
    SpeakAs(r.width, frame + QStringLiteral(" width"));
    SpeakAs(r.height, frame + QStringLiteral(" height"));
    SpeakAs(r.scrolling, frame + QStringLiteral(" scrolling"));
    SpeakAs(r.noResize, frame + QStringLiteral(" no resize"));
  }

  buildButton_ = Named<QPushButton>(this, "Button1", QStringLiteral("&Cool Bananas"));
  resetButton_ = Named<QPushButton>(this, "Button2", QStringLiteral("&No Chance"));
  cancelButton_ = Named<QPushButton>(this, "Button3", QStringLiteral("&Let me out"));
  // Must follow the creation of the three buttons, because it uses their pointers.
  PlaceButtons(kButtonsBelowThreeRows);

  std::vector<QWidget*> order(layoutRadios_.begin(), layoutRadios_.end());
  // The keyboard goes through a frame's row from left to right before it moves to the next frame.
  // Hidden controls stay in the chain, and Qt passes over them.
  for (const RowControls& r : rows_)
    order.insert(order.end(), {r.source, r.browse, r.name, r.width, r.height, r.scrolling, r.noResize});
  order.insert(order.end(), {buildButton_, resetButton_, cancelButton_});
  ChainTabs(order);

  // Checking a layout, by click or by arrow key, applies it.
  for (std::size_t i = 0; i < kLayouts.size(); ++i) {
    QRadioButton* b = layoutRadios_[i];
    // Switching layouts fires toggled twice, once for the button that goes off and once for the
    // one that goes on. The check inside lets just the second apply its layout.
    Wire(b, &QRadioButton::toggled, [this, b, layout = kLayouts[i]] {
      if (b->isChecked()) ApplyLayout(layout);
    });
  }
  // k is captured by value, since the loop variable is gone by the time a button is pressed.
  for (std::size_t k = 0; k < rows_.size(); ++k) Wire(rows_[k].browse, [this, k] { BrowseSource(k); });
  Wire(buildButton_, [this] { BuildFrameSet(); });
  Wire(resetButton_, [this] { ResetBoxes(); });
  Wire(cancelButton_, [this] { Cancel(); });
}

// Three buttons of 110 with gaps of 8 span 84 to 430, which centres them in the 515-pixel client
// width. Only the height depends on the layout.
void FrameBuilderDialog::PlaceButtons(int y) {
  buildButton_->setGeometry(84, y, 110, 26);
  resetButton_->setGeometry(202, y, 110, 26);
  cancelButton_->setGeometry(320, y, 110, 26);
}

void FrameBuilderDialog::ApplyLayout(FrameLayout layout) {
  const LayoutView v = ViewOf(layout);
  // The whole third row is switched first and its size boxes again below. In the other order a
  // three-frame layout would bring back the width box of frame 3, which w3 has just hidden.
  const RowControls& r3 = rows_[2];
  for (QWidget* w : std::initializer_list<QWidget*>{r3.source, r3.browse, r3.name, r3.width,
                                                    r3.height, r3.scrolling, r3.noResize})
    w->setVisible(v.row3);
  rows_[0].width->setVisible(v.w1);
  rows_[0].height->setVisible(v.h1);
  rows_[1].width->setVisible(v.w2);
  rows_[1].height->setVisible(v.h2);
  rows_[2].width->setVisible(v.w3);
  rows_[2].height->setVisible(v.h3);
  PlaceButtons(v.row3 ? kButtonsBelowThreeRows : kButtonsBelowTwoRows);
  setFixedSize(kClientWidth, v.outerHeight - kDecorationHeight);
}

void FrameBuilderDialog::BrowseSource(std::size_t row) {
  // When no name comes back the source box keeps its text.
  if (auto name = openDialog_.ChooseNamePart()) rows_[row].source->setText(*name);
}

FrameLayout FrameBuilderDialog::ChosenLayout() const {
  // Relies on layoutRadios_ and kLayouts having the same order, as the constructor set them up.
  for (std::size_t i = 0; i < kLayouts.size(); ++i)
    if (layoutRadios_[i]->isChecked()) return kLayouts[i];
  return FrameLayout::None;
}

// Reads the boxes whether they are shown or not, so text typed before a change of layout still
// reaches FrameDocument, along with the layout chosen.
FrameRow FrameBuilderDialog::ReadRow(const RowControls& r) const {
  FrameRow row;
  row.source = FieldBytes(r.source);
  row.name = FieldBytes(r.name);
  row.width = FieldBytes(r.width);
  row.height = FieldBytes(r.height);
  row.scrolling = FieldBytes(r.scrolling);
  row.noResize = r.noResize->isChecked();
  return row;
}

void FrameBuilderDialog::BuildFrameSet() {
  EditBuffer& editor = Context().editor;
  // The editor is emptied before the transfer, so the frame set takes the place of the old text
  // instead of joining it.
  editor.ClearText();
  const std::array<FrameRow, 3> rows = {ReadRow(rows_[0]), ReadRow(rows_[1]), ReadRow(rows_[2])};
  ScratchTransfer({editor, scratch_, Context().platform.SystemClipboard()}, FrameDocument(ChosenLayout(), rows));
  hide();
}

// Resets the third row even while it is hidden, and leaves the chosen layout and the window's
// height alone. Source and name get a single space, not an empty text.
void FrameBuilderDialog::ResetBoxes() {
  for (const RowControls& r : rows_) {
    r.source->setText(QStringLiteral(" "));
    r.width->setText(QStringLiteral("*"));
    r.height->setText(QStringLiteral("*"));
    r.name->setEditText(QStringLiteral(" "));
    r.scrolling->setEditText(QStringLiteral("Auto"));
    r.noResize->setChecked(false);
  }
}

void FrameBuilderDialog::Cancel() { hide(); }

}  // namespace tw
