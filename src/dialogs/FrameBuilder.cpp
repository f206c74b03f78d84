// FrameBuilder: frame lines, frame-set documents and the FrameBuilderDialog form.
#include "dialogs/FrameBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include "ui/Cp1252.h"
#include "ui/LowerCaseEdit.h"
#include "ui/TypedComboText.h"

namespace tw {

// ------------------------------------------------------------ pure builder

std::string FrameLine(const FrameRow& row) {
  return "<FRAME SRC=\"" + row.source + "\" NAME=\"" + row.name + "\" SCROLLING=\"" +
         row.scrolling + "\"" + (row.noResize ? " NORESIZE" : "") + ">";
}

std::vector<std::string> FrameDocument(FrameLayout layout, const std::array<FrameRow, 3>& rows) {
  const FrameRow& f1 = rows[0];
  const FrameRow& f2 = rows[1];
  const FrameRow& f3 = rows[2];
  std::vector<std::string> doc = {"<HTML>", "<HEAD>", "<TITLE> Add Title Here </TITLE>",
                                  "</HEAD>"};
  auto add = [&doc](std::initializer_list<std::string> lines) {
    doc.insert(doc.end(), lines.begin(), lines.end());
  };
  // In the three-frame layouts frame 2's column width is typed into its
  // height box, the one box of that row those layouts show.
  switch (layout) {
    case FrameLayout::None:
      break;
    case FrameLayout::TwoColumns:
      add({"<FRAMESET COLS=\"" + f1.width + "," + f2.width + "\">", FrameLine(f1), FrameLine(f2),
           "</FRAMESET>"});
      break;
    case FrameLayout::TwoRows:
      add({"<FRAMESET ROWS=\"" + f1.height + "," + f2.height + "\">", FrameLine(f1),
           FrameLine(f2), "</FRAMESET>"});
      break;
    case FrameLayout::ColumnsAboveRow:
      add({"<FRAMESET ROWS=\"*," + f3.height + "\">",
           "<FRAMESET COLS=\"" + f1.width + "," + f2.height + "\">", FrameLine(f1), FrameLine(f2),
           "</FRAMESET>", FrameLine(f3), "</FRAMESET>"});
      break;
    case FrameLayout::RowAboveColumns:
      add({"<FRAMESET ROWS=\"" + f3.height + ",*\">", FrameLine(f3),
           "<FRAMESET COLS=\"" + f1.width + "," + f2.height + "\">", FrameLine(f1), FrameLine(f2),
           "</FRAMESET>", "</FRAMESET>"});
      break;
  }
  doc.emplace_back("</HTML>");
  return doc;
}

// ------------------------------------------------------------------ dialog

namespace {

// Which of the size boxes a layout uses, and how tall the window is then.
struct LayoutView {
  bool row3;
  bool w1, h1, w2, h2, w3, h3;
  int outerHeight;
};

LayoutView ViewOf(FrameLayout layout) {
  switch (layout) {
    case FrameLayout::TwoColumns:
      return {false, true, false, true, false, false, false, FrameBuilderDialog::kTwoFrameOuterHeight};
    case FrameLayout::TwoRows:
      return {false, false, true, false, true, false, false, FrameBuilderDialog::kTwoFrameOuterHeight};
    case FrameLayout::ColumnsAboveRow:
    case FrameLayout::RowAboveColumns:
      return {true, true, false, false, true, false, true, FrameBuilderDialog::kThreeFrameOuterHeight};
    case FrameLayout::None:
      break;
  }
  return {true, true, true, true, true, true, true, FrameBuilderDialog::kThreeFrameOuterHeight};
}

// Control positions, pixels in the client area.
constexpr int kClientWidth = 515;
constexpr int kPictureTop = 26;
constexpr int kPictureWidth = 72;
constexpr int kPictureHeight = 44;
constexpr int kHeadingTop = 96;
constexpr int kRowTop[3] = {114, 142, 170};
constexpr int kRowHeight = 24;
constexpr int kButtonsBelowTwoRows = 174;
constexpr int kButtonsBelowThreeRows = 202;
constexpr int kSourceX = 8, kSourceW = 112;
constexpr int kBrowseX = 122, kBrowseW = 24;
constexpr int kNameX = 150, kNameW = 86;
constexpr int kWidthX = 242, kSizeW = 44;
constexpr int kHeightX = 292;
constexpr int kScrollX = 344, kScrollW = 72;
constexpr int kNoResizeX = 422, kNoResizeW = 90;

int PictureX(int i) { return 24 + i * 128; }

QFont Bold(QFont f) {
  f.setBold(true);
  return f;
}

QLabel* Heading(QWidget* parent, const char* name, const QString& caption, int x, int y, int w) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setFont(Bold(l->font()));
  l->setGeometry(x, y, w, 16);
  return l;
}

QLineEdit* SizeBox(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(QStringLiteral("*"), parent);
  e->setObjectName(QString::fromLatin1(name));
  return e;
}

QComboBox* ListBox(QWidget* parent, const char* name, const QStringList& items,
                   const QString& text) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromLatin1(name));
  c->setInsertPolicy(QComboBox::NoInsert);
  KeepTypedText(c);
  c->addItems(items);
  c->setCurrentIndex(-1);
  c->setEditText(text);
  return c;
}


// One rectangle of a layout picture, carrying its frame number.
void PictureCell(QWidget* picture, const QString& number, const QRect& r) {
  auto* cell = new QLabel(number, picture);
  cell->setFrameShape(QFrame::Box);
  cell->setAlignment(Qt::AlignCenter);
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

FrameBuilderDialog::FrameBuilderDialog(const AppContext& ctx, QWidget* parent)
    : DialogForm(QStringLiteral("Form8"), QStringLiteral("Frame Builder"), ctx, parent) {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kClientWidth, kThreeFrameOuterHeight - kDecorationHeight);

  Label1 = Heading(this, "Label1", QStringLiteral("Select frame layout"), 8, 6, 200);
  const FrameLayout pictured[] = {FrameLayout::TwoColumns, FrameLayout::TwoRows,
                                  FrameLayout::ColumnsAboveRow, FrameLayout::RowAboveColumns};
  QRadioButton* radios[4];
  for (int i = 0; i < 4; ++i) {
    Picture(this, i, pictured[i]);
    // No caption: the picture above says what the button picks.
    radios[i] = new QRadioButton(this);
    radios[i]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
    radios[i]->setGeometry(PictureX(i) + kPictureWidth / 2 - 9, kPictureTop + kPictureHeight + 4,
                           20, 20);
  }
  RadioButton1 = radios[0];
  RadioButton2 = radios[1];
  RadioButton3 = radios[2];
  RadioButton4 = radios[3];

  Label12 = Heading(this, "Label12", QStringLiteral("Source"), kSourceX, kHeadingTop, kSourceW);
  Label13 = Heading(this, "Label13", QStringLiteral("Name"), kNameX, kHeadingTop, kNameW);
  Label14 = Heading(this, "Label14", QStringLiteral("Width"), kWidthX, kHeadingTop, kSizeW + 6);
  Label15 = Heading(this, "Label15", QStringLiteral("Height"), kHeightX, kHeadingTop, kScrollX - kHeightX);
  Label16 = Heading(this, "Label16", QStringLiteral("Scrolling"), kScrollX, kHeadingTop, kScrollW);

  const QStringList names = {QStringLiteral("_blank"), QStringLiteral("_self"),
                             QStringLiteral("_parent"), QStringLiteral("_top")};
  const QStringList scrolling = {QStringLiteral("Auto"), QStringLiteral("Yes"),
                                 QStringLiteral("No")};
  const char* sourceNames[] = {"Edit1", "Edit5", "Edit6"};
  const char* browseNames[] = {"SpeedButton1", "SpeedButton2", "SpeedButton3"};
  const char* nameNames[] = {"ComboBox4", "ComboBox5", "ComboBox6"};
  const char* widthNames[] = {"Edit3", "Edit9", "Edit10"};
  const char* heightNames[] = {"Edit4", "Edit11", "Edit12"};
  const char* scrollNames[] = {"ComboBox1", "ComboBox2", "ComboBox3"};
  const char* noResizeNames[] = {"CheckBox1", "CheckBox2", "CheckBox3"};
  for (int k = 0; k < 3; ++k) {
    RowControls& r = rows_[static_cast<std::size_t>(k)];
    const int y = kRowTop[k];
    r.source = new LowerCaseEdit(this);
    r.source->setObjectName(QString::fromLatin1(sourceNames[k]));
    r.source->setGeometry(kSourceX, y, kSourceW, kRowHeight);
    r.browse = new QToolButton(this);
    r.browse->setObjectName(QString::fromLatin1(browseNames[k]));
    IconOnFirstShow(r.browse, QStyle::SP_DirOpenIcon);
    // A browse button must be reachable without the mouse.
    r.browse->setFocusPolicy(Qt::StrongFocus);
    r.browse->setGeometry(kBrowseX, y, kBrowseW, kRowHeight);
    r.name = ListBox(this, nameNames[k], names, QString());
    r.name->setGeometry(kNameX, y, kNameW, kRowHeight);
    r.width = SizeBox(this, widthNames[k]);
    r.width->setGeometry(kWidthX, y, kSizeW, kRowHeight);
    r.height = SizeBox(this, heightNames[k]);
    r.height->setGeometry(kHeightX, y, kSizeW, kRowHeight);
    r.scrolling = ListBox(this, scrollNames[k], scrolling, QStringLiteral("Auto"));
    r.scrolling->setGeometry(kScrollX, y, kScrollW, kRowHeight);
    r.noResize = new QCheckBox(QStringLiteral("No Resize"), this);
    r.noResize->setObjectName(QString::fromLatin1(noResizeNames[k]));
    r.noResize->setFont(Bold(r.noResize->font()));
    r.noResize->setGeometry(kNoResizeX, y, kNoResizeW, kRowHeight);
  }
  Edit1 = rows_[0].source;
  Edit5 = rows_[1].source;
  Edit6 = rows_[2].source;
  SpeedButton1 = rows_[0].browse;
  SpeedButton2 = rows_[1].browse;
  SpeedButton3 = rows_[2].browse;
  ComboBox4 = rows_[0].name;
  ComboBox5 = rows_[1].name;
  ComboBox6 = rows_[2].name;
  Edit3 = rows_[0].width;
  Edit9 = rows_[1].width;
  Edit10 = rows_[2].width;
  Edit4 = rows_[0].height;
  Edit11 = rows_[1].height;
  Edit12 = rows_[2].height;
  ComboBox1 = rows_[0].scrolling;
  ComboBox2 = rows_[1].scrolling;
  ComboBox3 = rows_[2].scrolling;
  CheckBox1 = rows_[0].noResize;
  CheckBox2 = rows_[1].noResize;
  CheckBox3 = rows_[2].noResize;

  Button1 = Named<QPushButton>(this, "Button1", QStringLiteral("&Cool Bananas"));
  Button2 = Named<QPushButton>(this, "Button2", QStringLiteral("&No Chance"));
  Button3 = Named<QPushButton>(this, "Button3", QStringLiteral("&Let me out"));
  PlaceButtons(kButtonsBelowThreeRows);

  std::vector<QWidget*> order = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
  for (const RowControls& r : rows_)
    order.insert(order.end(), {r.source, r.browse, r.name, r.width, r.height, r.scrolling,
                               r.noResize});
  order.insert(order.end(), {Button1, Button2, Button3});
  for (std::size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);

  // Checking a layout, by click or by arrow key, applies it.
  auto onChecked = [this](QRadioButton* b, void (FrameBuilderDialog::*handler)()) {
    WireSignal(b, &QRadioButton::toggled, [this, b, handler] {
      if (b->isChecked()) (this->*handler)();
    });
  };
  onChecked(RadioButton1, &FrameBuilderDialog::RadioButton1Click);
  onChecked(RadioButton2, &FrameBuilderDialog::RadioButton2Click);
  onChecked(RadioButton3, &FrameBuilderDialog::RadioButton3Click);
  onChecked(RadioButton4, &FrameBuilderDialog::RadioButton4Click);
  Wire(SpeedButton1, [this] { SpeedButton1Click(); });
  Wire(SpeedButton2, [this] { SpeedButton2Click(); });
  Wire(SpeedButton3, [this] { SpeedButton3Click(); });
  Wire(Button1, [this] { Button1Click(); });
  Wire(Button2, [this] { Button2Click(); });
  Wire(Button3, [this] { Button3Click(); });
}

void FrameBuilderDialog::PlaceButtons(int y) {
  Button1->setGeometry(84, y, 110, 26);
  Button2->setGeometry(202, y, 110, 26);
  Button3->setGeometry(320, y, 110, 26);
}

void FrameBuilderDialog::ApplyLayout(FrameLayout layout) {
  const LayoutView v = ViewOf(layout);
  const RowControls& r3 = rows_[2];
  for (QWidget* w : std::initializer_list<QWidget*>{r3.source, r3.browse, r3.name, r3.width,
                                                    r3.height, r3.scrolling, r3.noResize})
    w->setVisible(v.row3);
  Edit3->setVisible(v.w1);
  Edit4->setVisible(v.h1);
  Edit9->setVisible(v.w2);
  Edit11->setVisible(v.h2);
  Edit10->setVisible(v.w3);
  Edit12->setVisible(v.h3);
  PlaceButtons(v.row3 ? kButtonsBelowThreeRows : kButtonsBelowTwoRows);
  setFixedSize(kClientWidth, v.outerHeight - kDecorationHeight);
}

void FrameBuilderDialog::RadioButton1Click() { ApplyLayout(FrameLayout::TwoColumns); }
void FrameBuilderDialog::RadioButton2Click() { ApplyLayout(FrameLayout::TwoRows); }
void FrameBuilderDialog::RadioButton3Click() { ApplyLayout(FrameLayout::ColumnsAboveRow); }
void FrameBuilderDialog::RadioButton4Click() { ApplyLayout(FrameLayout::RowAboveColumns); }

void FrameBuilderDialog::Browse(QLineEdit* source) {
  FileDialogSpec request;
  request.initialName = openDialog1Name_;
  std::optional<QString> chosen = Context().platform.OpenFileName(request);
  if (!chosen) return;
  openDialog1Name_ = *chosen;
  source->setText(QFileInfo(*chosen).fileName());
}

void FrameBuilderDialog::SpeedButton1Click() { Browse(Edit1); }
void FrameBuilderDialog::SpeedButton2Click() { Browse(Edit5); }
void FrameBuilderDialog::SpeedButton3Click() { Browse(Edit6); }

FrameLayout FrameBuilderDialog::ChosenLayout() const {
  if (RadioButton1->isChecked()) return FrameLayout::TwoColumns;
  if (RadioButton2->isChecked()) return FrameLayout::TwoRows;
  if (RadioButton3->isChecked()) return FrameLayout::ColumnsAboveRow;
  if (RadioButton4->isChecked()) return FrameLayout::RowAboveColumns;
  return FrameLayout::None;
}

FrameRow FrameBuilderDialog::ReadRow(const RowControls& r) const {
  FrameRow row;
  row.source = Cp1252Encode(r.source->text());
  row.name = Cp1252Encode(r.name->currentText());
  row.width = Cp1252Encode(r.width->text());
  row.height = Cp1252Encode(r.height->text());
  row.scrolling = Cp1252Encode(r.scrolling->currentText());
  row.noResize = r.noResize->isChecked();
  return row;
}

void FrameBuilderDialog::Button1Click() {
  EditBuffer& editor = Context().editor;
  editor.ClearText();
  const std::array<FrameRow, 3> rows = {ReadRow(rows_[0]), ReadRow(rows_[1]), ReadRow(rows_[2])};
  ScratchTransfer({editor, Memo1, Context().platform.SystemClipboard()},
                  FrameDocument(ChosenLayout(), rows));
  hide();
}

void FrameBuilderDialog::Button2Click() {
  for (const RowControls& r : rows_) {
    r.source->setText(QStringLiteral(" "));
    r.width->setText(QStringLiteral("*"));
    r.height->setText(QStringLiteral("*"));
    r.name->setEditText(QStringLiteral(" "));
    r.scrolling->setEditText(QStringLiteral("Auto"));
    r.noResize->setChecked(false);
  }
}

void FrameBuilderDialog::Button3Click() { hide(); }

}  // namespace tw
