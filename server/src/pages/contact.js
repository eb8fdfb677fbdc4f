'use strict';
// The two contact forms. The app's web view sends the user's details as
// headers (name and birthday Base64 of UTF-8); they go with the message.
const { page, escapeHtml } = require('./layout');
const { readForm, pairsObject } = require('../http/respond');
const { localText } = require('../time');

const FORMS = {
  'contact.php': { title: 'お問い合わせ', kinds: ['アプリの使い方', 'アカウント・引き継ぎ', 'ご意見・ご要望', 'その他'] },
  'contact-bag.php': { title: '不具合のご報告', kinds: ['アプリが落ちる', '表示がおかしい', '音が出ない', '通知が届かない', 'その他'] },
};
const MESSAGE_MAX = 2000;
const HEADERS = { uuid: 'uuid', username: 'user_name', birthday: 'birth_day', namedevice: 'name_device', version: 'version', appversion: 'app_version', storage: 'storage' };
const BASE64_HEADERS = new Set(['username', 'birthday']);

function fromHeaders(req) {
  const out = {};
  for (const [header, name] of Object.entries(HEADERS)) {
    const raw = req.headers[header];
    if (typeof raw !== 'string' || raw === '') continue;
    out[name] = BASE64_HEADERS.has(header) ? Buffer.from(raw, 'base64').toString('utf8') : raw;
  }
  return out;
}

const SCRIPT = `
function openConfirm() {
  var text = document.getElementById('message').value.trim();
  if (!text) { document.getElementById('problem').textContent = 'お問い合わせ内容を入力してね。'; return; }
  document.getElementById('problem').textContent = '';
  document.getElementById('preview').textContent = text;
  document.getElementById('confirm').classList.add('open');
  toApp('start');
}
function closeConfirm() { document.getElementById('confirm').classList.remove('open'); toApp('end'); }
function send() { toApp('click'); document.getElementById('form').submit(); }
`;

function formPage(name, details, problem = '', values = {}) {
  const f = FORMS[name];
  const options = f.kinds.map((k) => `<option${values.kind === k ? ' selected' : ''}>${escapeHtml(k)}</option>`).join('');
  const body = `<form id="form" method="post" action="${name}?os=0" class="card">
<label for="nickname">ニックネーム</label><input id="nickname" name="nickname" maxlength="40" value="${escapeHtml(values.nickname ?? details.user_name ?? '')}">
<label for="email">返信先のメールアドレス（任意）</label><input id="email" name="email" type="email" maxlength="120" value="${escapeHtml(values.email || '')}">
<label for="kind">種類</label><select id="kind" name="kind">${options}</select>
<label for="message">内容</label><textarea id="message" name="message" maxlength="${MESSAGE_MAX}">${escapeHtml(values.message || '')}</textarea>
<p id="problem" class="error">${escapeHtml(problem)}</p>
<button type="button" class="button" onclick="openConfirm()">確認する</button>
</form>
<div id="confirm" class="curtain"><div class="card"><h2>この内容で送ります</h2><p id="preview"></p>
<button type="button" class="button" onclick="send()">送信する</button>
<button type="button" class="button soft" onclick="closeConfirm()">もどる</button></div></div>`;
  return page(f.title, body, SCRIPT);
}

function problemOf(form) {
  const message = (form.message || '').trim();
  if (!message) return 'お問い合わせ内容を入力してね。';
  if (message.length > MESSAGE_MAX) return `内容は${MESSAGE_MAX}文字までにしてね。`;
  if (form.email && !/^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(form.email)) return 'メールアドレスの形を確かめてね。';
  if ((form.nickname || '').length > 40) return 'ニックネームは40文字までにしてね。';
  return '';
}

async function contactPage(req, name, { store }) {
  const details = fromHeaders(req);
  if (req.method === 'GET') return { html: formPage(name, details) };
  if (req.method !== 'POST') return { status: 405, html: formPage(name, details, 'もう一度開き直してね。') };
  const form = pairsObject(await readForm(req));
  const problem = problemOf(form);
  if (problem) return { status: 400, html: formPage(name, details, problem, form) };
  store.addContact({
    at: localText(Date.now()),
    form: name,
    kind: FORMS[name].kinds.includes(form.kind) ? form.kind : 'その他',
    nickname: form.nickname || '',
    email: form.email || '',
    message: form.message.trim(),
    details,
  });
  const thanks = `<section class="card"><h2>送信しました</h2><p>お問い合わせありがとう！内容を確かめて、必要なときはメールでお返事します。</p>
<button type="button" class="button" onclick="toApp('close')">とじる</button></section>`;
  return { html: page(FORMS[name].title, thanks) };
}

module.exports = { contactPage };
