// MenuMap: names, captions and states of every menu item.
#include "app/MenuMap.h"

#include <array>

namespace tw {

namespace {

using K = MenuKind;
// Holds the whole menu bar as constant rows and hands them out as a read-only view. Nothing here
// creates a menu: Program checks the rows against its command table before it binds any command,
// and the two are matched by item name. A row names its parent by that parent's own name, so a
// renamed menu must be changed in its children too. The states are only those at start; later
// changes, such as the template commands greying Save1, are made on the live item and never reach
// this table. The constant below makes a greyed row readable where a bare false would not say
// which flag it sets.
constexpr bool kDisabled = false;

constexpr MenuEntry kMenu[] = {
    {nullptr, "FileMenu", "&File", K::Menu},
    {"FileMenu", "New1", "&New", K::Submenu},
    {"New1", "Standard1", "&Standard"},
    {"New1", "FrameBuilder1", "&Frame Builder"},
    {"FileMenu", "NewWindow1", "New &Window", K::Item, true, false, "Ctrl+Shift+N"},
    {"FileMenu", "Open1", "&Open", K::Item, true, false, "Ctrl+O"},
    // Filled with the recent files by RecentFilesMenu.
    {"FileMenu", "Reopen1", "&Reopen", K::Submenu},
    // With no file yet, the same keys run Save as (MainWindow's SaveKey).
    {"FileMenu", "Save1", "&Save", K::Item, kDisabled, false, "Ctrl+S"},
    {"FileMenu", "Saveas1", "S&ave as", K::Item, true, false, "Ctrl+Shift+S"},
    {"FileMenu", "ViewinBrowser1", "View in &Browser", K::Item, true, false, "F12"},
    {"FileMenu", "CheckPage1", "&Check Page", K::Item, true, false, "F7"},
    {"FileMenu", "N1", "-", K::Separator},
    {"FileMenu", "Exit1", "E&xit", K::Item, true, false, "Ctrl+Q"},

    {nullptr, "EditMenu", "&Edit", K::Menu},
    {"EditMenu", "Cut1", "&Cut"},
    {"EditMenu", "Copy1", "C&opy"},
    {"EditMenu", "Paste1", "&Paste"},
    {"EditMenu", "Delete1", "&Delete"},
    {"EditMenu", "Undo1", "&Undo"},
    {"EditMenu", "N2", "-", K::Separator},
    {"EditMenu", "WordWrap1", "&Word Wrap", K::Item, true, true},
    {"EditMenu", "N3", "-", K::Separator},
    {"EditMenu", "Find1", "&Find...", K::Item, true, false, "Ctrl+F"},
    {"EditMenu", "FindNext1", "Find &Next", K::Item, true, false, "F3"},
    {"EditMenu", "Replace1", "&Replace...", K::Item, true, false, "Ctrl+H"},
    {"EditMenu", "GotoLine1", "&Go to Line...", K::Item, true, false, "Ctrl+G"},
    {"EditMenu", "N41", "-", K::Separator},
    {"EditMenu", "GotoMatchingTag1", "Go to &Matching Tag", K::Item, true, false, "Ctrl+M"},
    {"EditMenu", "SelectElement1", "Select &Element", K::Item, true, false, "Ctrl+Shift+M"},
    {"EditMenu", "CloseTag1", "C&lose Tag", K::Item, true, false, "Ctrl+Shift+."},

    {nullptr, "TextMenu", "Te&xt", K::Menu},
    {"TextMenu", "Headings1", "&Headings", K::Submenu},
    {"Headings1", "H11", "H&1"},
    {"Headings1", "H21", "H&2"},
    {"Headings1", "H31", "H&3"},
    {"Headings1", "H41", "H&4"},
    {"Headings1", "H51", "H&5"},
    {"Headings1", "H61", "H&6"},
    {"TextMenu", "Size1", "&Size", K::Submenu},
    {"Size1", "N31", "+3"},
    {"Size1", "N11", "+2"},
    {"Size1", "N21", "+1"},
    {"Size1", "N12", "-1"},
    {"Size1", "N22", "-2"},
    {"TextMenu", "Colour1", "Colour"},
    {"TextMenu", "FontFace1", "&Font Face"},
    {"TextMenu", "List1", "&List", K::Submenu},
    {"List1", "Unordered1", "Unordered"},
    {"List1", "Ordered1", "Ordered"},
    {"List1", "Directory1", "Directory"},
    {"List1", "Menu1", "Menu"},
    {"TextMenu", "N4", "-", K::Separator},
    {"TextMenu", "Bold1", "&Bold"},
    {"TextMenu", "Strong1", "&Strong"},
    {"TextMenu", "Emphasized1", "&Emphasized"},
    {"TextMenu", "Italic1", "&Italic"},
    {"TextMenu", "Underline1", "&Underline"},
    {"TextMenu", "Type1", "&Typewriter Font"},
    {"TextMenu", "N5", "-", K::Separator},
    {"TextMenu", "Indent1", "&Indent"},
    {"TextMenu", "Preformatted1", "&Preformatted"},
    {"TextMenu", "Citation1", "&Citation"},
    {"TextMenu", "address1", "&Address"},
    {"TextMenu", "Blockquote1", "B&lockquote"},
    {"TextMenu", "Code1", "C&ode"},
    {"TextMenu", "Blink1", "Blink"},
    {"TextMenu", "NoWordwrap1", "No Wordwrap"},
    {"TextMenu", "SourceComment1", "Source Comment"},

    {nullptr, "LayoutMenu", "L&ayout", K::Menu},
    {"LayoutMenu", "Table2", "Table"},
    {"LayoutMenu", "MultipleColumns1", "Multiple Columns"},
    {"LayoutMenu", "Spacer1", "Spacer"},

    {nullptr, "FormsMenu", "Fo&rms", K::Menu},
    {"FormsMenu", "Form1", "&Form"},
    {"FormsMenu", "N10", "-", K::Separator},
    {"FormsMenu", "Input1", "T&ext Input"},
    {"FormsMenu", "Textarea1", "&Textarea"},
    {"FormsMenu", "Radiobutton9", "&Radio button"},
    {"FormsMenu", "Checkbox1", "&Check box"},
    {"FormsMenu", "Combobox1", "C&ombo box"},

    {nullptr, "InsertMenu", "&Insert", K::Menu},
    {"InsertMenu", "Image1", "&Image"},
    {"InsertMenu", "ImageAdvanced1", "Image &Advanced"},
    {"InsertMenu", "ISMAPImagemap1", "&ISMAP (Imagemap)", K::Item, kDisabled},
    {"InsertMenu", "N8", "-", K::Separator},
    {"InsertMenu", "Audio1", "&Audio", K::Submenu},
    {"Audio1", "Embedded1", "&Embedded"},
    {"Audio1", "BackgroundIE1", "&Background (IE)"},
    {"InsertMenu", "QuickTime1", "&Quick Time"},
    {"InsertMenu", "Video1", "&Video"},
    {"InsertMenu", "VRML1", "V&RML"},
    {"InsertMenu", "Javascript1", "&Javascript", K::Submenu},
    {"Javascript1", "DateandTime1", "Date and Time"},
    {"Javascript1", "BrowserDetect1", "Browser Detect"},
    {"Javascript1", "ScrollingMessage1", "Scrolling Message"},
    {"Javascript1", "ScrollingBanner1", "Scrolling Banner"},
    {"InsertMenu", "Symbol1", "&Symbol"},
    {"InsertMenu", "N6", "-", K::Separator},
    {"InsertMenu", "Paragraph1", "&Paragraph"},
    {"InsertMenu", "LineBreak1", "&Line Break"},
    {"InsertMenu", "HorizontalRule1", "&Horizontal Rule", K::Submenu},
    {"HorizontalRule1", "Standard3", "Standard"},
    {"HorizontalRule1", "Custom1", "Custom"},
    {"InsertMenu", "N9", "-", K::Separator},
    {"InsertMenu", "METATags1", "&META Tags"},

    {nullptr, "LinkMenu", "&Link", K::Menu},
    {"LinkMenu", "Standard2", "&Standard"},
    {"LinkMenu", "AnchorHREF1", "Anchor &HREF"},
    {"LinkMenu", "AnchorName1", "Anchor &Name"},
    {"LinkMenu", "AutoRedirect1", "Auto Redirect"},

    {nullptr, "StyleSheetsMenu", "&Style Sheets", K::Menu},
    {"StyleSheetsMenu", "Corporate1", "In-line", K::Submenu},
    {"Corporate1", "body1", "&Body"},
    {"Corporate1", "Paragraph2", "&Paragraph"},
    {"Corporate1", "SpanStyle1", "&Span Style"},
    {"Corporate1", "DivStyle1", "&Div Style"},
    {"StyleSheetsMenu", "Templates2", "&Templates", K::Submenu},
    {"Templates2", "AnnualReport1", "&Annual Report"},
    {"Templates2", "ProductSpecSheet1", "&Product Spec Sheet", K::Item, kDisabled},
    {"Templates2", "Newsletter1", "&Newsletter", K::Item, kDisabled},
    {"Templates2", "Funky1", "&Funky", K::Item, kDisabled},
    {"Templates2", "Advertising1", "A&dvertising", K::Item, kDisabled},

    {nullptr, "CustomiseMenu", "&Customise", K::Menu},
    {"CustomiseMenu", "Font1", "&Font"},
    {"CustomiseMenu", "PaddockColour1", "&Paddock Colour"},
    {"CustomiseMenu", "Encoding1", "&Encoding", K::Submenu},
    // One radio group (MainWindow makes both checkable); the check follows the document.
    {"Encoding1", "Windows12521", "&Windows-1252", K::Item, true, true},
    {"Encoding1", "UTF81", "&UTF-8"},
    // One radio group too; the check follows the document.
    {"CustomiseMenu", "LineEnds1", "&Line Ends", K::Submenu},
    {"LineEnds1", "CRLF1", "&CR LF", K::Item, true, true},
    {"LineEnds1", "LF1", "&LF"},
    // Checkable, off at the first start; MarkupCommands keeps the state.
    {"CustomiseMenu", "SyntaxColours1", "Syntax &Colours", K::Item, true, false},

    {nullptr, "AboutMenu", "&About", K::Menu},
    {"AboutMenu", "Brindlecote1", "Brindlecote"},
};

}  // namespace

// The view points straight at the array, which lives as long as the program, as do the string
// literals in it, so a caller may keep the span or a row's pointers without copying. Its length
// comes from the array itself, so a new row needs no count changed, though a new command item also
// needs its binding in Program::CommandTable. Every call gives the same rows, whatever the menus
// show by then. Keys without an item are not found here: Shift+F3 is bound by
// Program::BindCommands, whereas Find Next's F3 comes from its row.
std::span<const MenuEntry> MainMenuMap() { return kMenu; }

}  // namespace tw
