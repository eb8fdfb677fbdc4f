'use strict';
// The character's own pages, opened from the talk menu in the device's browser
// rather than the web view, so they carry no close button and no app bridge.
const { page, paragraphs, escapeHtml } = require('./layout');

const card = (heading, inner) => `<section class="card"><h2>${escapeHtml(heading)}</h2>\n${inner}\n</section>`;

const EPISODES = [
  { title: 'はじめまして、ピルナです', length: '1:42', line: 'お部屋の案内と、好きなもののおはなし。' },
  { title: '雨の日のすごしかた', length: '2:15', line: '窓の外をながめながら、ゆっくりおしゃべり。' },
  { title: 'いっしょにおやすみ', length: '3:08', line: '一日のおわりに、おやすみのあいさつ。' },
];

function characterPage() {
  return page('ピルナのおへや', [
    card('ピルナってどんな子？', paragraphs([
      'いつでもとなりにいる、おしゃべりが大好きな女の子。',
      'トークでおはなしを聞いたり、予定やアラームでお知らせしたりしてくれるよ。',
    ])),
    card('すきなもの', '<ul>\n<li>あまいおやつ</li>\n<li>晴れた日のおさんぽ</li>\n<li>あなたとのおしゃべり</li>\n</ul>'),
    card('まんが', paragraphs(['ピルナの毎日を描いたまんがを、ときどき更新しているよ。'])),
  ].join('\n'), '', { inApp: false });
}

function videoPage() {
  const rows = EPISODES.map((e) => `<li class="card"><div class="date">${escapeHtml(e.length)}</div><h2>${escapeHtml(e.title)}</h2>\n<p>${escapeHtml(e.line)}</p></li>`).join('\n');
  return page('ピルナチャンネル', `${card('ピルナの動画', paragraphs(['ピルナがおしゃべりする動画をあつめたチャンネルだよ。']))}\n<ul class="list">\n${rows}\n</ul>`, '', { inApp: false });
}

/** The pages by their name under /html/. */
const characterPages = { 'lumora.php': characterPage, 'lumora-channel.php': videoPage };

module.exports = { characterPages };
