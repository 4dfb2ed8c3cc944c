#!/usr/bin/env python3
"""Writes the platform services' data: the notification texts (assets/tables/LocalPush.csv), the AB-test cell
changes (AB_Test.csv) and alternative table (Spawner_Shop_B.csv), the cross-promotion catalogue
(CrossPromotionInfo.csv), the bounds of the remote values (assets/settings/DefineLimits.json), the platform
settings (assets/settings/PlatformSettings.json), and puts their Define rows, texts and manifest entries in place
(rows are replaced by key; other rows are left alone). The root template gets its attribution receiver.

Run it from the repository root after changing the data below: python3 tools/platform/make_platform_data.py
"""

import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files  # noqa: E402
from common.tables import read_rows, upsert, write_rows  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), '..', '..')
ASSETS = os.path.join(ROOT, 'assets')
SETTINGS = os.path.join(ASSETS, 'settings')

# Texts as (ko, en, ja, es, ru, vi), the order of Localize.csv's columns.
PUSH_TEXTS = {
    1: (('건설 완료!', 'Construction complete!', '建設完了！', '¡Construcción terminada!', 'Стройка завершена!',
         'Xây dựng hoàn tất!'),
        ('새 시설이 완성되었어요. 확인해 보세요!', 'Your new facility is ready. Come and see it!',
         '新しい施設が完成しました。見に来てください！', 'Tu nueva instalación está lista. ¡Ven a verla!',
         'Новое здание готово. Загляните!', 'Công trình mới đã xong. Vào xem ngay!')),
    2: (('캠프가 가득 찼어요', 'The camp is full', 'キャンプが満員です', 'El campamento está lleno',
         'Лагерь полон', 'Trại đã đầy'),
        ('추종자들이 기다리고 있어요.', 'Your followers are waiting for you.', '信者たちが待っています。',
         'Tus seguidores te esperan.', 'Последователи ждут вас.', 'Những người theo bạn đang chờ.')),
    3: (('무료 보석 도착', 'Free gems are back', '無料ジェムが復活', 'Vuelven las gemas gratis',
         'Бесплатные самоцветы снова здесь', 'Đá quý miễn phí đã trở lại'),
        ('상점에서 광고 보석을 받으세요.', 'Collect your ad gems in the shop.', 'ショップで広告ジェムを受け取ろう。',
         'Recoge tus gemas en la tienda.', 'Заберите самоцветы в магазине.', 'Nhận đá quý quảng cáo ở cửa hàng.')),
    4: (('무료 보상 준비 완료', 'Free reward ready', '無料報酬の準備完了', 'Recompensa gratis lista',
         'Бесплатная награда готова', 'Phần thưởng miễn phí đã sẵn sàng'),
        ('상점의 무료 보상을 받아 가세요.', 'Your free shop reward is waiting.', 'ショップの無料報酬が待っています。',
         'Tu recompensa gratis te espera en la tienda.', 'В магазине ждёт бесплатная награда.',
         'Phần thưởng miễn phí đang chờ ở cửa hàng.')),
    5: (('교역소 재입고', 'Trade shop restocked', '交易所が再入荷', 'Comercio reabastecido',
         'Лавка пополнена', 'Cửa hàng trao đổi đã nhập hàng'),
        ('새 물건이 들어왔어요.', 'New goods have arrived.', '新しい品物が入りました。', 'Han llegado productos nuevos.',
         'Привезли новые товары.', 'Hàng mới đã về.')),
    6: (('창고가 가득 찼어요', 'The storehouse is full', '倉庫がいっぱいです', 'El almacén está lleno',
         'Склад полон', 'Kho đã đầy'),
        ('오프라인 수익이 최대치예요. 지금 받으세요!', 'Offline income is at its maximum. Collect it now!',
         'オフライン収益が最大です。今すぐ受け取ろう！', 'Las ganancias sin conexión están al máximo. ¡Recógelas!',
         'Офлайн-доход на максимуме. Заберите его!', 'Thu nhập ngoại tuyến đã tối đa. Nhận ngay!')),
    7: (('입장권 충전 완료', 'Tickets refilled', 'チケット満タン', 'Entradas recargadas', 'Билеты пополнены',
         'Vé đã đầy'),
        ('저격 임무가 기다리고 있어요.', 'A sniper mission is waiting.', '狙撃任務が待っています。',
         'Te espera una misión de francotirador.', 'Вас ждёт снайперское задание.', 'Nhiệm vụ bắn tỉa đang chờ.')),
    8: (('좋은 아침이에요!', 'Good morning!', 'おはようございます！', '¡Buenos días!', 'Доброе утро!',
         'Chào buổi sáng!'),
        ('오늘도 공동체를 키워 볼까요?', 'Shall we grow the commune today?', '今日もコミューンを育てましょう！',
         '¿Hacemos crecer la comuna hoy?', 'Займёмся общиной сегодня?', 'Hôm nay cùng phát triển công xã nhé?')),
    9: (('저녁 보고', 'Evening report', '夕方の報告', 'Informe de la tarde', 'Вечерний отчёт', 'Báo cáo buổi tối'),
        ('오늘의 수익을 확인하세요.', 'Check today\'s earnings.', '今日の収益を確認しよう。',
         'Revisa las ganancias de hoy.', 'Проверьте доход за день.', 'Xem thu nhập hôm nay.')),
    10: (('{0} 시즌 시작!', 'Season {0} has begun!', '{0}シーズン開始！', '¡Empieza la temporada {0}!',
          'Сезон «{0}» начался!', 'Mùa {0} đã bắt đầu!'),
         ('새 시즌 보상을 놓치지 마세요.', 'Don\'t miss the new season\'s rewards.', '新シーズンの報酬をお見逃しなく。',
          'No te pierdas las recompensas.', 'Не пропустите награды сезона.', 'Đừng bỏ lỡ phần thưởng mùa mới.')),
    11: (('{0} 시즌 이틀째', 'Season {0}: day two', '{0}シーズン2日目', 'Temporada {0}: segundo día',
          'Сезон «{0}»: второй день', 'Mùa {0}: ngày thứ hai'),
         ('시즌 순위를 올려 보세요.', 'Climb the season ranks.', 'シーズンの順位を上げよう。',
          'Sube en la clasificación.', 'Поднимайтесь в рейтинге сезона.', 'Leo hạng trong mùa.')),
    12: (('{0} 시즌 종료 임박', 'Season {0} ends soon', '{0}シーズン間もなく終了', 'La temporada {0} acaba pronto',
          'Сезон «{0}» скоро закончится', 'Mùa {0} sắp kết thúc'),
         ('마지막 보상을 챙기세요.', 'Collect your last rewards.', '最後の報酬を受け取ろう。',
          'Recoge tus últimas recompensas.', 'Заберите последние награды.', 'Nhận phần thưởng cuối cùng.')),
}

# The options popup and the cross-promotion page.
SCREEN_TEXTS = {
    'str_popup_option_title': ('설정', 'Settings', '設定', 'Ajustes', 'Настройки', 'Cài đặt'),
    'str_popup_option_vibration': ('진동', 'Vibration', 'バイブレーション', 'Vibración', 'Вибрация', 'Rung'),
    'str_popup_option_sound': ('효과음', 'Sound effects', '効果音', 'Efectos de sonido', 'Звуковые эффекты',
                               'Hiệu ứng âm thanh'),
    'str_popup_option_music': ('배경음악', 'Music', 'BGM', 'Música', 'Музыка', 'Nhạc nền'),
    'str_popup_option_language': ('언어', 'Language', '言語', 'Idioma', 'Язык', 'Ngôn ngữ'),
    'str_popup_option_save': ('클라우드 저장', 'Cloud save', 'クラウドセーブ', 'Guardado en la nube',
                              'Облачное сохранение', 'Lưu đám mây'),
    'str_popup_option_restore': ('구매 복원', 'Restore purchases', '購入の復元', 'Restaurar compras',
                                 'Восстановить покупки', 'Khôi phục giao dịch'),
    'str_popup_option_faq': ('자주 묻는 질문', 'FAQ', 'よくある質問', 'Preguntas frecuentes', 'Вопросы и ответы',
                             'Câu hỏi thường gặp'),
    'str_restore_toast_success': ('구매가 복원되었습니다.', 'Your purchases were restored.', '購入を復元しました。',
                                  'Se restauraron tus compras.', 'Покупки восстановлены.',
                                  'Đã khôi phục giao dịch.'),
    'str_restore_toast_fail': ('복원할 구매가 없습니다.', 'Nothing could be restored.', '復元できる購入がありません。',
                               'No se pudo restaurar nada.', 'Нечего восстановить.', 'Không có gì để khôi phục.'),
    'str_crosspromotion_title': ('다른 게임', 'More games', 'ほかのゲーム', 'Más juegos', 'Другие игры',
                                 'Trò chơi khác'),
    'str_crosspromotion_desc': ('설치하고 돌아오면 보석을 드려요!', 'Install one and come back for gems!',
                                'インストールして戻るとジェムがもらえます！', '¡Instala uno y vuelve a por gemas!',
                                'Установите игру и вернитесь за самоцветами!', 'Cài đặt rồi quay lại nhận đá quý!'),
    # The desktop store's own review dialog.
    'str_review_dialog_title': ('Pellorin 평가하기', 'Rate Pellorin', 'Pellorinを評価', 'Valora Pellorin',
                                'Оцените Pellorin', 'Đánh giá Pellorin'),
    'str_review_dialog_desc': ('별을 눌러 평가해 주세요.', 'Tap a star to rate the game.',
                               '星をタップして評価してください。', 'Toca una estrella para valorar el juego.',
                               'Нажмите на звезду, чтобы оценить игру.', 'Chạm vào một ngôi sao để đánh giá.'),
    'str_review_dialog_later': ('나중에', 'Not now', 'あとで', 'Ahora no', 'Не сейчас', 'Để sau'),
}

# Remote values may change only these Define keys, within these bounds.
DEFINE_LIMITS = {
    'version_aos': (0, 100000),
    'hard_version_aos': (0, 100000),
    'ab_1013_ab_test': (0, 1),
    'ab_1013_ab_key': (0, 1),
    'crosspromotion_gem_reward': (0, 1000),
    'update_gem_value': (0, 1000),
}

DEFINES = [('ab_1013_ab_test', 0, 1), ('ab_1013_ab_key', 0, 1)]

AB_KEY = 'ab_1013_ab_key'
# Group B: four single cells (int, float, list and text columns) and one whole table.
AB_CELLS = [
    (1, 'Task_Info', '10000', '', '_Reward_Value', ['8']),
    (2, 'Sniper_Info', '1', '', '_ability_power', ['24.5']),
    (3, 'Manager_Info', '1', '', '_promote_need_coin_value', ['40', '100', '220', '450']),
    (4, 'Task_Info', '10001', '', '_mission_title', ['str_task_facility_build']),
]
AB_TABLES = {AB_KEY: [{'table': 'Spawner_Shop', 'source': 'Spawner_Shop_B'}]}
# The B set of spawner prices: a fifth cheaper.
SPAWNER_PRICE_FACTOR = 0.8

ONELINK = 'https://vostrand.onelink.me'
# (idx, name, campaign, active, onelink id, genre, order, pre-register, package id)
CATALOGUE = [
    (1010, 'Pellorin', 'pellorin_xpromo', 1, 'Pq1x', 0, 0, 0, 'com.vostrand.pellorin'),
    (1001, 'Harbor Baron', 'harborbaron_xpromo', 1, 'Hb7k', 0, 1, 0, 'com.vostrand.harborbaron'),
    (1002, 'Noodle Empire', 'noodleempire_xpromo', 1, 'Ne2m', 0, 2, 0, 'com.vostrand.noodleempire'),
    (1003, 'Mine Mogul', 'minemogul_xpromo', 2, 'Mm4r', 0, 3, 0, 'com.vostrand.minemogul'),
    (1004, 'Tower Tycoon', 'towertycoon_xpromo', 0, 'Tt9a', 0, 4, 0, 'com.vostrand.towertycoon'),
    (2001, 'Bubble Parade', 'bubbleparade_xpromo', 1, 'Bp3c', 1, 1, 0, 'com.vostrand.bubbleparade'),
    (2002, 'Tile Garden', 'tilegarden_xpromo', 3, 'Tg5d', 1, 2, 0, 'com.vostrand.tilegarden'),
    (2003, 'Pocket Chef', 'pocketchef_xpromo', 1, 'Pc8e', 1, 3, 0, 'com.vostrand.pocketchef'),
    (3001, 'Quillon Tales', 'quillontales_xpromo', 1, 'Qt1f', 2, 1, 1, 'com.vostrand.quillontales'),
    (3002, 'Quillon Run', 'quillonrun_xpromo', 1, 'Qr6g', 2, 2, 0, 'com.vostrand.quillonrun'),
]
# The cloud save screen and the back end's messages.
SIGNIN_TEXTS = {
    'str_popup_saveload_title': ('클라우드 저장', 'Cloud save', 'クラウドセーブ', 'Guardado en la nube',
                                 'Облачное сохранение', 'Lưu đám mây'),
    'str_popup_saveload_desc': ('로그인하면 진행 상황을 클라우드에 보관하고 다른 기기에서 이어갈 수 있어요.',
                                'Sign in to keep your progress in the cloud and play on another device.',
                                'ログインすると進行状況をクラウドに保存し、別の端末で続けられます。',
                                'Inicia sesión para guardar tu progreso en la nube y seguir en otro dispositivo.',
                                'Войдите, чтобы хранить прогресс в облаке и играть на другом устройстве.',
                                'Đăng nhập để lưu tiến trình lên đám mây và chơi trên thiết bị khác.'),
    'str_popup_saveload_account': ('로그인: {0}', 'Signed in: {0}', 'ログイン中: {0}', 'Sesión iniciada: {0}',
                                   'Вход выполнен: {0}', 'Đã đăng nhập: {0}'),
    'str_popup_saveload_account_none': ('로그인하지 않음', 'Not signed in', '未ログイン', 'Sin iniciar sesión',
                                        'Вход не выполнен', 'Chưa đăng nhập'),
    'str_popup_saveload_signin_google': ('로그인 (Google)', 'Sign in (Google)', 'ログイン (Google)',
                                         'Iniciar sesión (Google)', 'Войти (Google)', 'Đăng nhập (Google)'),
    'str_popup_saveload_signin_facebook': ('Facebook으로 로그인', 'Sign in with Facebook', 'Facebookでログイン',
                                           'Entrar con Facebook', 'Войти через Facebook', 'Đăng nhập bằng Facebook'),
    'str_popup_saveload_signout': ('로그아웃', 'Sign out', 'ログアウト', 'Cerrar sesión', 'Выйти', 'Đăng xuất'),
    'str_popup_saveload_save': ('저장', 'Save', 'セーブ', 'Guardar', 'Сохранить', 'Lưu'),
    'str_popup_saveload_load': ('불러오기', 'Load', 'ロード', 'Cargar', 'Загрузить', 'Tải'),
    'str_popup_saveload_date': ('클라우드 저장: {0}', 'Cloud save: {0}', 'クラウドセーブ: {0}',
                                'Guardado en la nube: {0}', 'Облачное сохранение: {0}', 'Bản lưu đám mây: {0}'),
    'str_popup_saveload_date_none': ('아직 클라우드 저장이 없어요', 'No cloud save yet', 'クラウドセーブはまだありません',
                                     'Aún no hay guardado en la nube', 'Облачного сохранения пока нет',
                                     'Chưa có bản lưu đám mây'),
    'str_popup_saveload_saved': ('클라우드에 저장했어요 ({0})', 'Saved to the cloud ({0})',
                                 'クラウドにセーブしました ({0})', 'Guardado en la nube ({0})',
                                 'Сохранено в облаке ({0})', 'Đã lưu lên đám mây ({0})'),
    'str_popup_saveload_save_failed': ('클라우드에 저장하지 못했어요.', 'The save could not go to the cloud.',
                                       'クラウドにセーブできませんでした。', 'No se pudo guardar en la nube.',
                                       'Не удалось сохранить в облаке.', 'Không thể lưu lên đám mây.'),
    'str_popup_saveload_no_cloud': ('이 계정의 클라우드 저장이 없어요', 'No cloud save for this account',
                                    'このアカウントのクラウドセーブはありません',
                                    'No hay guardado en la nube para esta cuenta',
                                    'Для этой учётной записи нет облачного сохранения',
                                    'Tài khoản này chưa có bản lưu đám mây'),
    'str_popup_saveload_unreachable': ('클라우드에 연결할 수 없어요', "The cloud can't be reached",
                                       'クラウドに接続できません', 'No se puede acceder a la nube',
                                       'Облако недоступно', 'Không thể kết nối đám mây'),
    'str_popup_saveload_confirm': ('현재 진행 상황({1})을 클라우드 저장({0})으로 바꿀까요?',
                                   'Replace your progress (saved {1}) with the cloud save from {0}?',
                                   '現在の進行状況（{1}）を{0}のクラウドセーブに置き換えますか？',
                                   '¿Reemplazar tu progreso (guardado {1}) por el de la nube del {0}?',
                                   'Заменить прогресс (сохранён {1}) облачным сохранением от {0}?',
                                   'Thay tiến trình hiện tại (lưu {1}) bằng bản lưu đám mây lúc {0}?'),
    'str_popup_saveload_load_failed': ('클라우드 저장을 불러오지 못했어요. 진행 상황은 그대로예요.',
                                       'The cloud save could not be loaded. Your progress is unchanged.',
                                       'クラウドセーブをロードできませんでした。進行状況はそのままです。',
                                       'No se pudo cargar el guardado de la nube. Tu progreso no cambió.',
                                       'Не удалось загрузить облачное сохранение. Прогресс не изменён.',
                                       'Không tải được bản lưu đám mây. Tiến trình vẫn giữ nguyên.'),
    'str_popup_saveload_signin_failed': ('로그인하지 못했어요.', 'Sign-in did not complete.', 'ログインできませんでした。',
                                         'No se completó el inicio de sesión.', 'Вход не выполнен.',
                                         'Đăng nhập chưa hoàn tất.'),
    'str_signin_dialog_title': ('계정 로그인', 'Sign in to your account', 'アカウントにログイン', 'Inicia sesión',
                                'Вход в учётную запись', 'Đăng nhập tài khoản'),
    'str_signin_dialog_name': ('이름', 'Name', '名前', 'Nombre', 'Имя', 'Tên'),
    'str_signin_dialog_password': ('비밀번호', 'Password', 'パスワード', 'Contraseña', 'Пароль', 'Mật khẩu'),
    'str_signin_dialog_signin': ('로그인', 'Sign in', 'ログイン', 'Entrar', 'Войти', 'Đăng nhập'),
    'str_signin_dialog_create': ('계정 만들기', 'Create account', 'アカウント作成', 'Crear cuenta',
                                 'Создать учётную запись', 'Tạo tài khoản'),
    'str_error_title': ('오류', 'Error', 'エラー', 'Error', 'Ошибка', 'Lỗi'),
    'str_confirm': ('확인', 'OK', 'OK', 'Aceptar', 'ОК', 'OK'),
    'str_platform_relogin': ('다시 로그인해 주세요.', 'Please sign in again.', 'もう一度ログインしてください。',
                             'Vuelve a iniciar sesión.', 'Войдите снова.', 'Vui lòng đăng nhập lại.'),
    'str_backend_login_failed': ('서버에 로그인하지 못했어요.', 'Could not log in to the server.',
                                 'サーバーにログインできませんでした。', 'No se pudo entrar en el servidor.',
                                 'Не удалось войти на сервер.', 'Không thể đăng nhập máy chủ.'),
    'str_backend_post_invalidpost': ('더 이상 받을 수 없는 우편이에요.', 'This post can no longer be received.',
                                     'この郵便はもう受け取れません。', 'Este mensaje ya no se puede recibir.',
                                     'Это письмо больше нельзя получить.', 'Thư này không còn nhận được nữa.'),
    'str_bakcend_400_HttpRequestException': ('네트워크 요청에 실패했어요.', 'The network request failed.',
                                             'ネットワーク要求に失敗しました。', 'Falló la solicitud de red.',
                                             'Сетевой запрос не удался.', 'Yêu cầu mạng thất bại.'),
    'str_backend_400_UndefinedParameterException': ('요청이 완전하지 않아요.', 'The request was incomplete.',
                                                    '要求が不完全です。', 'La solicitud estaba incompleta.',
                                                    'Запрос неполный.', 'Yêu cầu chưa đầy đủ.'),
    'str_bakcend_401_Maintenance': ('서버 점검 중이에요.', 'The server is under maintenance.',
                                    'サーバーはメンテナンス中です。', 'El servidor está en mantenimiento.',
                                    'На сервере идут работы.', 'Máy chủ đang bảo trì.'),
    'str_bakcend_401_BadAccessToken': ('세션이 만료되었어요. 다시 시도해 주세요.',
                                       'Your session expired. Please try again.',
                                       'セッションが切れました。もう一度お試しください。',
                                       'Tu sesión caducó. Inténtalo de nuevo.', 'Сеанс истёк. Попробуйте снова.',
                                       'Phiên đã hết hạn. Vui lòng thử lại.'),
    'str_backend_401_ClientDate': ('기기의 날짜가 맞지 않아요.', "Your device's date is wrong.",
                                   '端末の日付が正しくありません。', 'La fecha del dispositivo es incorrecta.',
                                   'На устройстве неверная дата.', 'Ngày trên thiết bị không đúng.'),
    'str_backend_403_ToManyRequest': ('요청이 너무 많아요. 잠시 후 다시 시도해 주세요.',
                                      'Too many requests. Please wait a moment.',
                                      'リクエストが多すぎます。しばらくお待ちください。',
                                      'Demasiadas solicitudes. Espera un momento.',
                                      'Слишком много запросов. Подождите немного.',
                                      'Quá nhiều yêu cầu. Vui lòng đợi một lát.'),
    'str_backend_403_Blocked': ('차단된 기기예요.', 'This device is blocked.', 'この端末はブロックされています。',
                                'Este dispositivo está bloqueado.', 'Это устройство заблокировано.',
                                'Thiết bị này đã bị chặn.'),
    'str_backend_408_TimeOut': ('서버 응답 시간이 초과되었어요.', 'The server did not answer in time.',
                                'サーバーの応答がタイムアウトしました。', 'El servidor no respondió a tiempo.',
                                'Сервер не ответил вовремя.', 'Máy chủ không phản hồi kịp.'),
    'str_backend_429_Exceeded': ('서버가 바빠요. 나중에 다시 시도해 주세요.', 'The server is busy. Please try later.',
                                 'サーバーが混み合っています。後でお試しください。',
                                 'El servidor está ocupado. Inténtalo más tarde.',
                                 'Сервер занят. Попробуйте позже.', 'Máy chủ đang bận. Vui lòng thử lại sau.'),
    'str_backend_ServerError': ('서버 오류예요. 나중에 다시 시도해 주세요.', 'Server error. Please try later.',
                                'サーバーエラーです。後でお試しください。', 'Error del servidor. Inténtalo más tarde.',
                                'Ошибка сервера. Попробуйте позже.', 'Lỗi máy chủ. Vui lòng thử lại sau.'),
    'str_backend_nondefined': ('알 수 없는 오류: ', 'Unknown error: ', '不明なエラー: ', 'Error desconocido: ',
                               'Неизвестная ошибка: ', 'Lỗi không xác định: '),
}


PLATFORM_SETTINGS = {
    'appsflyerDevKey': 'Qk7rTmZp2XwLc9NvHd4sYa',
    'appsflyerAppId': '6478120935',
    'adxAppId': '3c1f0e92b7d45a8e6f20c4b1',
    'inviteTemplateId': 'Xq7b',
    'googleStoreURL': 'https://play.google.com/store/apps/details?id=com.vostrand.pellorin',
    'remoteConfigUrl': '',
    'segmentHost': '',
    'supportMail': 'support@vostrand.games',
    'bundleId': 'com.vostrand.pellorin',
    'googleWebClientId': '851302967148-wq8kz3hfm1tv7px0ab4gd5yn9cuj2rle.apps.googleusercontent.com',
    'cloudFolder': '',
}


def write_json(path, document):
    files.write_json(path, document, ensure_ascii=False, indent=2)


def camel(name):
    return ''.join(part for part in name.split())


def main():
    texts = {}
    push = [['_index', '_title', '_desc']]
    for index, (title, desc) in PUSH_TEXTS.items():
        push.append([index, f'str_local_push_title_{index}', f'str_local_push_desc_{index}'])
        texts[f'str_local_push_title_{index}'] = title
        texts[f'str_local_push_desc_{index}'] = desc
    write_rows('LocalPush.csv', push)

    ab = [['_index', '_define_ab_key', '_table', '_first_value_key', '_second_key', '_target_colum_name',
           '_target_value']]
    for index, table, first, second, column, value in AB_CELLS:
        ab.append([index, AB_KEY, table, first, second, column, '|'.join(value)])
    write_rows('AB_Test.csv', ab)

    spawners = read_rows('Spawner_Shop.csv')
    price = spawners[0].index('_need_currency_value')
    for row in spawners[1:]:
        row[price] = str(int(int(row[price]) * SPAWNER_PRICE_FACTOR))
    write_rows('Spawner_Shop_B.csv', spawners)

    catalogue = [['_idx', '_name', '_campaign_name', '_active', '_onelink', '_onelink_id', '_genre', '_order',
                  '_pre_register', '_scheme', '_package_id', '_icon', '_img']]
    for idx, name, campaign, active, link_id, genre, order, pre, package in CATALOGUE:
        catalogue.append([idx, name, campaign, active, ONELINK, link_id, genre, order, pre,
                          package.split('.')[-1] + '://', package, f'CP_Icon_{camel(name)}',
                          f'CP_Banner_{camel(name)}'])
    write_rows('CrossPromotionInfo.csv', catalogue)
    # The page's own atlas: an icon and a banner per game, drawn by tools/art/make_art.py.
    sprites = [name for row in catalogue[1:] for name in (row[11], row[12])]
    write_json(os.path.join(ASSETS, 'atlases', 'Atlas_UI_CrossPromotion.json'),
               {'artRequired': True, 'placeholderSize': [128, 128], 'sprites': sprites})

    upsert('Define.csv', [[k, str(v), str(r)] for k, v, r in DEFINES])
    texts.update(SCREEN_TEXTS)
    texts.update(SIGNIN_TEXTS)
    upsert('Localize.csv', [[k, *v] for k, v in texts.items()])

    write_json(os.path.join(SETTINGS, 'DefineLimits.json'),
               {'limits': {k: {'min': lo, 'max': hi} for k, (lo, hi) in DEFINE_LIMITS.items()}})
    write_json(os.path.join(SETTINGS, 'PlatformSettings.json'), PLATFORM_SETTINGS)

    files.register_tables(['LocalPush', 'AB_Test', 'CrossPromotionInfo'], AB_TABLES)

    # The root template is written by hand: the receiver goes in as a text edit, leaving the rest as it is.
    root_path = os.path.join(ASSETS, 'GameRoot.json')
    text = files.read_text(root_path)
    if '"AppsflyerCallback"' not in text:
        end = text.rstrip().rindex(']')
        last = text.rstrip()[:end].rstrip()
        assert last.endswith('}'), 'the root template should end with its children'
        receiver = (',\n    {\n      "name": "AppsflyerCallback",\n      "transform": { "type": "Transform" },\n'
                    '      "components": [ { "type": "AppsflyerConversationObject" } ]\n    }')
        text = last + receiver + '\n  ]\n}\n'
        files.write_text(root_path, text)

if __name__ == '__main__':
    main()
