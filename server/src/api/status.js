'use strict';
// GET /api/2/maintenance/status.php — maintenance and update announced ahead of time.
const { envelope } = require('../http/respond');

module.exports = {
  method: 'GET',
  special: false, // the status answer itself never carries the special message
  handle: ({ operator }) => ({ body: envelope(operator.statusData()) }),
};
