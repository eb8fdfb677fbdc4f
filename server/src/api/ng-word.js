'use strict';
// GET /api/2/ng_word/ng_word.php?uuid= — the forbidden words as one "|"-joined text.
const { envelope } = require('../http/respond');
const { ng_words: words } = require('../../data/ng-words.json');

module.exports = {
  method: 'GET',
  handle: () => ({ body: envelope({ ng_words: [words.join('|')] }) }),
};
