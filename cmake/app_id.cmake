# The reverse-DNS application id and where the build writes the files named after it.
# Shared by the install rules and by the tests that check them, so both use the one name.
set(CLEARLOFT_APP_ID org.clearloft.Clearloft)
set(CLEARLOFT_DESKTOP_FILE ${PROJECT_BINARY_DIR}/data/${CLEARLOFT_APP_ID}.desktop)
set(CLEARLOFT_METAINFO_FILE ${PROJECT_BINARY_DIR}/data/${CLEARLOFT_APP_ID}.metainfo.xml)
