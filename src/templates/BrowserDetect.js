<SCRIPT LANGUAGE="JavaScript">
                        <!--
                        var name = navigator.appName;
                        function redirect() {
                          if (name == "Microsoft Internet Explorer") {
                            location.href = "EXPLORER.htm";
                          } else {
                            location.href = "NAVIGATOR.htm";
                          }
                        }
                        redirect();
                        // -->
                        </SCRIPT>
