<script language="JavaScript">
<!-- Hide the script from old browsers --
/*
  Scrolling message in a text field.
  Put the ticker form on the page and onLoad="ticker()" in its BODY tag,
  then write your own message in place of the one below.
  Free to use and to change; a note of where it came from is welcome.
*/
var timerID = null;
var timerRunning = false;
var id,pause=0,position=0;

function ticker() {
  var i, k, msg = " THIS IS WHERE YOUR MESSAGE GOES  ";
  // Repeat the message until it fills the field twice over.
  k = (75 / msg.length) + 1;
  for (i = 0; i <= k; i++) msg += " " + msg;
  document.form2.ticker.value = msg.substring(position, position + 75);
  if (position++ == 38) position = 0;
  id = setTimeout("ticker()",1000/10);
}

// Pauses the message, or starts it again.
function action() {
  if (!pause) {
    clearTimeout(id);
    pause = 1;
  } else {
    ticker();
    pause = 0;
  }
}
// --End Hiding Here --></script>
