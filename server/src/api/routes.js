'use strict';
// The API endpoints by path. Each handler module gives its method and a
// handle(ctx) that returns { status?, body } (JSON) or { status?, text }.
// `special: false` marks endpoints that answer on their own during a
// maintenance or a required update instead of with the shared message.
module.exports = {
  '/api/2/maintenance/status.php': require('./status'),
  '/api/2/user/user.php': require('./user'),
  '/api/2/data/data.php': require('./data'),
  '/api/2/t_user_password.php': require('./user-password'),
  '/api/2/t_user_ad.php': require('./user-ad'),
  '/api/2/download.php': require('./download'),
  '/api/2/weather/weather.php': require('./weather'),
  '/api/2/weather/message.php': require('./weather-message'),
  '/api/2/weather/icon.php': require('./weather-icon'),
  '/api/2/memo_background/memo_background.php': require('./memo-background'),
  '/api/2/news/total.php': require('./news-total'),
  '/api/2/banner/banner.php': require('./banner'),
  '/api/2/ng_word/ng_word.php': require('./ng-word'),
  '/api/2/remote_message/remote_message.php': require('./remote-message'),
};
