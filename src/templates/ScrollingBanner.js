<script language="JavaScript">
<!-- Hide the script from old browsers --
/*
  Scrolling banner in the browser's status line.
  Put the onLoad attribute in the page's BODY tag, then write your own
  message in place of the one below.
*/
/*
  Free to use and to change; a note of where it came from is welcome.
*/
var timerTwo = null;

function scrollit(seed) {
  var msg = " THIS IS WHERE YOUR MESSAGE GOES  ";
  var out = " ";
  var c;
  if (seed > 100) {
    // Wait before the message comes in.
    seed--;
    timerTwo = window.setTimeout("scrollit(" + seed + ")", 7);
  } else if (seed > 0) {
    // Move in from the right, one blank less each step.
    for (c = 0; c < seed; c++) out += " ";
    out += msg;
    seed--;
    window.status = out;
    timerTwo = window.setTimeout("scrollit(" + seed + ")", 7);
  } else if (-seed < msg.length) {
    // Move out to the left, one character at a time.
    out += msg.substring(-seed, msg.length);
    seed--;
    window.status = out;
    timerTwo = window.setTimeout("scrollit(" + seed + ")", 7);
  } else {
    // Gone: clear the line and start the next pass.
    window.status = " ";
    timerTwo = window.setTimeout("scrollit(100)", 75);
  }
}
// --End Hiding Here --></script>


