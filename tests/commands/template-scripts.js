// Checks the four script snippets with a real JavaScript engine: each one's
// code parses, and the date script, run against a minimal page, writes a
// date whose year has four digits.
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');
const assert = require('assert');

const dir = process.argv[2];
const read = (name) => fs.readFileSync(path.join(dir, name), 'latin1');

// The code between the opening and the closing script tag, as a browser
// hands it to its engine (the HTML comment markers are JavaScript comments).
function code(block) {
  const open = block.match(/^<script[^>]*>\r?\n/i);
  assert.ok(open, 'opens with a script tag');
  const close = block.lastIndexOf('</script>') >= 0 ? block.lastIndexOf('</script>') : block.lastIndexOf('</SCRIPT>');
  assert.ok(close > open[0].length, 'closes with a script tag');
  return block.slice(open[0].length, close);
}

let failed = 0;
function check(what, fn) {
  try {
    fn();
    console.log('ok   ' + what);
  } catch (e) {
    failed++;
    console.log('FAIL ' + what + ': ' + e.message);
  }
}

for (const name of ['DateAndTime.js', 'BrowserDetect.js', 'ScrollingMessage.js', 'ScrollingBanner.js']) {
  check(name + ' parses', () => new vm.Script(code(read(name)), { filename: name }));
}

// Code pieces that pages and readers of the scripts rely on, each exactly as
// it stands in its script, blanks included.
const pieces = {
  'ScrollingMessage.js': ['setTimeout("ticker()",1000/10)', 'document.form2.ticker.value', 'function ticker()',
    'function action()'],
  'ScrollingBanner.js': ['function scrollit(seed)', 'window.setTimeout("scrollit(100)", 75)', 'window.status'],
  'DateAndTime.js': ['new Date(document.lastModified)', 'document.forms[0].way.value', 'function view(form)'],
  'BrowserDetect.js': ['navigator.appName', 'location.href'],
};
for (const [name, list] of Object.entries(pieces)) {
  for (const piece of list) check(name + ' holds ' + piece, () => assert.ok(read(name).includes(piece)));
}

// Runs a page's script against the stand-ins; returns what it wrote.
function run(source, page) {
  const written = [];
  const sandbox = {
    confirm: () => true,
    alert: (m) => { throw new Error('alert: ' + m); },
    document: {
      lastModified: page.lastModified,
      forms: [{ way: { value: '' } }],
      write: (s) => written.push(String(s)),
    },
  };
  vm.createContext(sandbox);
  vm.runInContext(source, sandbox);
  return { sandbox, written };
}

check('DateAndTime.js writes a four-digit year', () => {
  const { sandbox } = run(code(read('DateAndTime.js')), { lastModified: '12/24/2026 10:20:30' });
  vm.runInContext('config()', sandbox);
  const made = sandbox.document.forms[0].way.value;
  assert.match(made, /^<script>\n/);
  assert.match(made, /<\/script>\n$/);
  const { written } = run(code(made), { lastModified: '12/24/2026 10:20:30' });
  assert.deepStrictEqual(written, ['Last modified on 12/24/2026.']);
});

check('DateAndTime.js asks to be configured first', () => {
  const { sandbox } = run(code(read('DateAndTime.js')), { lastModified: '01/02/2003 00:00:00' });
  assert.throws(() => vm.runInContext('view()', sandbox), /alert: /);
});

check('ScrollingMessage.js shows 75 characters and wraps after 38', () => {
  const field = { value: '' };
  const timers = [];
  const sandbox = {
    document: { form2: { ticker: field } },
    setTimeout: (f, ms) => { timers.push([f, ms]); return timers.length; },
    clearTimeout: () => {},
  };
  vm.createContext(sandbox);
  vm.runInContext(code(read('ScrollingMessage.js')), sandbox);
  const seen = [];
  for (let i = 0; i < 40; i++) {
    vm.runInContext('ticker()', sandbox);
    seen.push(field.value);
  }
  assert.strictEqual(seen[0].length, 75);
  assert.ok(seen[0].startsWith(' THIS IS WHERE YOUR MESSAGE GOES  '));
  assert.strictEqual(seen[39], seen[0]);
  assert.deepStrictEqual(timers[0], ['ticker()', 100]);
});

check('ScrollingBanner.js moves the message through the status line', () => {
  const timers = [];
  const sandbox = { window: { status: '', setTimeout: (f, ms) => { timers.push([f, ms]); return 1; } } };
  vm.createContext(sandbox);
  vm.runInContext(code(read('ScrollingBanner.js')), sandbox);
  const msg = ' THIS IS WHERE YOUR MESSAGE GOES  ';
  vm.runInContext('scrollit(102)', sandbox);
  assert.strictEqual(sandbox.window.status, '');
  vm.runInContext('scrollit(3)', sandbox);
  assert.strictEqual(sandbox.window.status, '    ' + msg);
  vm.runInContext('scrollit(-2)', sandbox);
  assert.strictEqual(sandbox.window.status, ' ' + msg.substring(2));
  vm.runInContext('scrollit(' + -msg.length + ')', sandbox);
  assert.strictEqual(sandbox.window.status, ' ');
  assert.deepStrictEqual(timers.map((t) => t[1]), [7, 7, 7, 75]);
  assert.deepStrictEqual(timers.map((t) => t[0]), ['scrollit(101)', 'scrollit(2)', 'scrollit(-3)', 'scrollit(100)']);
});

check('BrowserDetect.js sends each browser to its page', () => {
  for (const [appName, page] of [['Microsoft Internet Explorer', 'EXPLORER.htm'], ['Another Browser', 'NAVIGATOR.htm']]) {
    const sandbox = { navigator: { appName }, location: { href: '' } };
    vm.createContext(sandbox);
    vm.runInContext(code(read('BrowserDetect.js')), sandbox);
    assert.strictEqual(sandbox.location.href, page);
  }
});

process.exit(failed ? 1 : 0);
