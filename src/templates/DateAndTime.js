<script>
var conf = false;
var choice;
var set;

// Asks how the date should read, then offers the finished script.
function config() {
  choice = confirm("Would you like the words\n\"Last modified on \"\nto stand before the date?");
  next();
  conf = true;
}

function next() {
  if (confirm("Would you like to view the source in the textarea now?")) {
    conf = true;
    view();
  }
}

// Puts the script that writes the page's last-modified date into the
// text area "way" of the page's first form, ready to copy.
function view(form) {
  if (conf == false) {
    alert("The date script has not been configured yet.\nPlease configure it first.");
    return;
  }
  set = "<\script>\n";
  set += "var modified = new Date(document.lastModified);\n";
  set += "var month = modified.getMonth() + 1;\n";
  set += "var date = modified.getDate();\n";
  set += "var year = modified.getFullYear();\n";
  if (choice) {
    set += "document.write(\"Last modified on \" + month + \"/\" + date + \"/\" + year + \".\");\n";
  } else {
    set += "document.write(month + \"/\" + date + \"/\" + year);\n";
  }
  set += "<\/script>\n";
  document.forms[0].way.value = set;
}
</script>
