'use strict';
// GET /api/2/data/data.php?uuid= — the character's content catalogue.
const { envelope } = require('../http/respond');
const { catalogue } = require('../content/catalogue');

module.exports = {
  method: 'GET',
  handle: ({ base }) => ({ body: envelope({ master_data: catalogue(base) }) }),
};
