'use strict';
// The frame every page shares: the app's pastel look and the bridge that
// sends the page-to-app messages ("close", "finish", "start", "end",
// "click", "browser?url=...").

const escapeHtml = (text) =>
  String(text).replace(/[&<>"'`]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#x27;', '`': '&#96;' })[c]);

const STYLE = `
body { margin: 0; background: #FFF2F4; color: #5A4650; font-family: "Noto Sans CJK JP", sans-serif; font-size: 16px; line-height: 1.7; }
header { position: sticky; top: 0; display: flex; align-items: center; background: #FBC4D2; padding: 10px 14px; }
header h1 { flex: 1; margin: 0; font-size: 18px; text-align: center; }
header button { border: 0; background: #FFFFFF; color: #F58FA8; border-radius: 18px; padding: 4px 14px; font-size: 15px; }
main { padding: 14px; }
.card { background: #FFFFFF; border-radius: 18px; padding: 14px 16px; margin: 0 0 14px; box-shadow: 0 2px 6px rgba(245, 143, 168, 0.18); }
.card h2 { margin: 0 0 6px; font-size: 17px; color: #F58FA8; }
.date { color: #9C8790; font-size: 13px; }
a { color: #F58FA8; }
ul.list { list-style: none; margin: 0; padding: 0; }
ul.list a { display: block; text-decoration: none; color: inherit; }
label { display: block; margin: 10px 0 4px; font-size: 14px; }
input, textarea, select { box-sizing: border-box; width: 100%; border: 1px solid #FBC4D2; border-radius: 12px; padding: 8px 10px; font: inherit; background: #FFF8E7; color: inherit; }
textarea { min-height: 140px; }
.button { display: block; width: 100%; border: 0; border-radius: 22px; padding: 10px; margin-top: 16px; background: #F58FA8; color: #FFFFFF; font-size: 16px; }
.button.soft { background: #BFE8DC; color: #5A4650; }
.curtain { position: fixed; inset: 0; background: rgba(90, 70, 80, 0.45); display: none; align-items: center; justify-content: center; }
.curtain.open { display: flex; }
.curtain .card { width: 80%; }
.error { color: #B0466A; }
`;

const BRIDGE = `
function toApp(message) {
  if (window.lumora && typeof window.lumora.postMessage === 'function') window.lumora.postMessage(message);
  else window.location.href = 'lumora:' + encodeURIComponent(message);
}
document.addEventListener('click', function (e) {
  var a = e.target.closest ? e.target.closest('a[data-outside]') : null;
  if (!a) return;
  e.preventDefault();
  toApp('browser?url=' + a.href);
});
window.addEventListener('load', function () { toApp('finish'); });
`;

/**
 * A whole page: a header with the close button, then `body` (already HTML).
 * Pages for the device's browser (`inApp` false) have neither the close
 * button nor the bridge, which only the app's web view answers.
 */
function page(title, body, script = '', { inApp = true } = {}) {
  return `<!DOCTYPE html>
<html lang="ja">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${escapeHtml(title)}</title>
<style>${STYLE}</style>
${inApp ? `<script>${BRIDGE}${script}</script>` : ''}
</head>
<body>
<header><h1>${escapeHtml(title)}</h1>${inApp ? `<button type="button" onclick="toApp('close')">とじる</button>` : ''}</header>
<main>
${body}
</main>
</body>
</html>
`;
}

/** Paragraphs of plain text lines. */
const paragraphs = (lines) => lines.map((l) => `<p>${escapeHtml(l)}</p>`).join('\n');

module.exports = { page, paragraphs, escapeHtml };
