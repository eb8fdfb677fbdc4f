'use strict';
// The web pages under /html/: those the app shows in its web view, and the
// character's pages that it opens in the device's browser.
const { page, paragraphs, escapeHtml } = require('./layout');
const { contactPage } = require('./contact');
const { characterPages } = require('./character');
const { sendText } = require('../http/respond');
const { params } = require('../http/params');
const { notices } = require('../../data/notices.json');
const readOnly = require('../../data/pages.json');

const card = (heading, inner, date = '') =>
  `<section class="card">${date ? `<div class="date">${escapeHtml(date)}</div>` : ''}<h2>${escapeHtml(heading)}</h2>\n${inner}\n</section>`;

function newsPage(query) {
  const id = params(query).news;
  if (id) {
    const notice = notices.find((n) => n.id === id);
    if (!notice) return { status: 404, html: page('お知らせ', card('お知らせが見つかりません', '<p>このお知らせは公開が終わりました。</p>')) };
    const back = '<p><a href="news.php?os=0">お知らせ一覧へ</a></p>';
    return { html: page('お知らせ', card(notice.title, paragraphs(notice.body), notice.date) + back) };
  }
  const rows = notices
    .map((n) => `<li class="card"><a href="news.php?os=0&amp;news=${encodeURIComponent(n.id)}"><div class="date">${escapeHtml(n.date)}</div>${escapeHtml(n.title)}</a></li>`)
    .join('\n');
  return { html: page('お知らせ', `<ul class="list">\n${rows}\n</ul>`) };
}

function readOnlyPage(name, base) {
  const p = readOnly[name];
  const link = (l) => (l ? `\n<p><a data-outside href="${escapeHtml(new URL(l.href, `${base}/html/`).href)}">${escapeHtml(l.text)}</a></p>` : '');
  return { html: page(p.title, p.sections.map((s) => card(s.heading, paragraphs(s.lines) + link(s.link))).join('\n')) };
}

/** Answers a request for /html/<name>. */
async function handlePage(req, res, name, ctx) {
  let answer;
  if (name === 'news.php' && req.method === 'GET') answer = newsPage(ctx.query);
  else if (name === 'contact.php' || name === 'contact-bag.php') answer = await contactPage(req, name, ctx);
  else if (readOnly[name] && req.method === 'GET') answer = readOnlyPage(name, ctx.base);
  else if (Object.hasOwn(characterPages, name) && req.method === 'GET') answer = { html: characterPages[name]() };
  else answer = { status: 404, html: page('ページが見つかりません', card('ページが見つかりません', '<p>アドレスをお確かめください。</p>')) };
  sendText(res, answer.status || 200, answer.html, 'text/html; charset=utf-8');
}

module.exports = { handlePage };
