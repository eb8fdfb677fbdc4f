'use strict';
// A small rule-based reply engine. Data: data/replies.json. Given the user's
// line (escaped as the app sends it), the stamp id and the question record,
// it gives the reply lines and the question record to send back.
const fs = require('node:fs');
const path = require('node:path');
const catalogue = require('../content/catalogue');
const { hash } = require('../hash');

const DATA_FILE = path.join(__dirname, '..', '..', 'data', 'replies.json');
const FOOD_PLACEHOLDER = '【好きな食べ物】';

/** Reverse of the app's StringUtil.escape, for matching only. */
function unescapeLine(text) {
  return String(text)
    .replace(/&#x2F;/g, '/')
    .replace(/&#96;/g, '`')
    .replace(/&#x27;/g, "'")
    .replace(/&quot;/g, '"')
    .replace(/&lt;/g, '<')
    .replace(/&gt;/g, '>')
    .replace(/&amp;/g, '&');
}

function pick(list, seed) {
  return list[hash(seed) % list.length];
}

const containsAny = (text, words) => (words || []).some((w) => text.includes(w));

class ReplyEngine {
  constructor(data = JSON.parse(fs.readFileSync(DATA_FILE, 'utf8'))) {
    this.data = data;
    this.ids = {
      stamp: catalogue.ids('stamp'),
      image: catalogue.ids('image'),
      voice: catalogue.ids('free_talk'),
      call: catalogue.ids('telephone'),
    };
    for (const lines of this.allLines()) {
      for (const line of lines) {
        if (line.includes(',')) throw new Error(`replies.json: a line holds an ASCII comma: ${line}`);
      }
    }
    // A re-ask that needed the food again would be asked for again, forever.
    for (const line of data.refind.flat()) {
      if (line.includes('{food}') || line.includes(FOOD_PLACEHOLDER)) throw new Error(`replies.json: a refind line needs the food: ${line}`);
    }
  }

  /** Every list of lines in the data (for checks). */
  allLines() {
    const d = this.data;
    const out = [];
    for (const r of d.rules) out.push(...r.replies);
    out.push(...d.stamp.lines, ...d.fallback, ...d.refind);
    for (const q of Object.values(d.questions)) {
      out.push(q.end);
      for (const s of q.steps) {
        out.push(s.ask, s.default, ...s.answers.map((a) => a.reply));
      }
    }
    return out;
  }

  _fill(lines, seed, user, extra = {}) {
    const food = user && user.food ? user.food : FOOD_PLACEHOLDER;
    return lines.map((line) =>
      line
        .replace(/\{stamp\}/g, () => pick(this.ids.stamp, `${seed}#s`))
        .replace(/\{image\}/g, () => pick(this.ids.image, `${seed}#i`))
        .replace(/\{voice\}/g, () => pick(this.ids.voice, `${seed}#v`))
        .replace(/\{call\}/g, () => pick(this.ids.call, `${seed}#c`))
        .replace(/\{food\}/g, food)
        .replace(/\{reaction\}/g, extra.reaction || pick(this.ids.stamp, `${seed}#r`)));
  }

  /**
   * input: { value, item_id, questionWait: {question_id, count}, user (TUser or null), refind, turn }
   * `turn` varies the choice between replies to the same line.
   * returns { lines: [text...], questionWait: {question_id, count}, rule }
   */
  reply(input) {
    const value = unescapeLine(input.value === undefined || input.value === null ? '' : input.value);
    const seed = `${value}#${input.turn || 0}`;
    const user = input.user || null;
    const qw = normaliseQuestion(input.questionWait);
    const none = { question_id: '0', count: 0 };
    const d = this.data;

    if (input.refind) {
      return { lines: this._fill(pick(d.refind, seed), seed, null), questionWait: qw, rule: 'refind' };
    }

    // An answer inside a question flow.
    const flow = d.questions[qw.question_id];
    if (qw.question_id !== '0' && flow && qw.count >= 1 && qw.count <= flow.steps.length) {
      const step = flow.steps[qw.count - 1];
      const answer = step.answers.find((a) => containsAny(value, a.any));
      const lines = [...(answer ? answer.reply : step.default)];
      let next = none;
      if (qw.count < flow.steps.length) {
        lines.push(...flow.steps[qw.count].ask);
        next = { question_id: qw.question_id, count: qw.count + 1 };
      } else {
        lines.push(...flow.end);
      }
      return { lines: this._fill(lines, seed, user), questionWait: next, rule: `question:${qw.question_id}:${qw.count}` };
    }

    // A stamp gets a stamp back.
    const stampMatch = /\[stamp:([^\]]*)\]/.exec(value);
    const itemId = String(input.item_id === undefined || input.item_id === null ? '0' : input.item_id);
    if (stampMatch || (itemId !== '0' && itemId !== '')) {
      const id = itemId !== '0' && itemId !== '' ? itemId : stampMatch[1];
      const reaction = d.stamp.reactions[id] || pick(this.ids.stamp, seed);
      return { lines: this._fill(pick(d.stamp.lines, seed), seed, user, { reaction }), questionWait: none, rule: 'stamp' };
    }

    // The start of a question flow.
    for (const [id, q] of Object.entries(d.questions)) {
      if (containsAny(value, q.start)) {
        return { lines: this._fill(q.steps[0].ask, seed, user), questionWait: { question_id: id, count: 1 }, rule: `question:${id}:start` };
      }
    }

    for (const rule of d.rules) {
      if (containsAny(value, rule.any)) {
        return { lines: this._fill(pick(rule.replies, seed), seed, user), questionWait: none, rule: rule.id };
      }
    }
    return { lines: this._fill(pick(d.fallback, seed), seed, user), questionWait: none, rule: 'fallback' };
  }
}

function normaliseQuestion(q) {
  if (!q || typeof q !== 'object') return { question_id: '0', count: 0 };
  const id = q.question_id === undefined || q.question_id === null || q.question_id === '' ? '0' : String(q.question_id);
  const count = Number.parseInt(q.count, 10);
  return { question_id: id, count: Number.isFinite(count) ? count : 0 };
}

module.exports = { ReplyEngine, normaliseQuestion };
