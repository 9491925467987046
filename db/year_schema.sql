/*
  VORM fiscal-year database: the tables, views and stored procedures that the
  ALBOR 8 court module reads and writes.

  Run after CREATE DATABASE (dialect 3, default character set WIN1252).
  The rest of the product owns the database. This script reproduces the part
  of it the module touches, typed as the product types it.

  Conventions of the product kept here
  - Amounts are NUMERIC(15,2). Annulments and returns are stored as entries
    of negative amount beside the entry they reduce, so sums net them out.
  - Flags are CHAR(1) with S or N.
  - Dates are DATE columns. Period arguments arrive as dd.mm.yyyy literals.
  - A few old text columns are declared CHARACTER SET NONE. They hold the
    same Windows-1252 bytes, passed through unchanged by the server.
  - Comments stay free of quotes and statement terminators so that simple
    script runners can split this file.
*/

/* ---------------------------------------------------------------------
   Product settings, entities, funds and budget structure
   --------------------------------------------------------------------- */

/* The single settings row of the product. MEXER is the fiscal year. */
CREATE TABLE CADCLI (
    MEXER      INTEGER,
    EMPRESA    INTEGER,
    NOME       VARCHAR(80),
    CGC        VARCHAR(20),
    CID        VARCHAR(50),
    EST        CHAR(2),
    AUTORIZN   VARCHAR(60),
    AUTORIZC   VARCHAR(60),
    BLOQBANCO  CHAR(1),
    BLOQNOME   VARCHAR(60),
    BLOQMSG    VARCHAR(255)
);

/* Entities of the municipality with their authorising officer in the _ORDENA
   columns. The mandate columns hold four-digit years. */
CREATE TABLE TABEMPRESA (
    EMPRESA            INTEGER NOT NULL,
    NOME               VARCHAR(80) NOT NULL,
    COD_TCE            VARCHAR(10),
    TIPO               INTEGER,
    ADM                CHAR(1),
    CGC                VARCHAR(20),
    ENDERECO           VARCHAR(80),
    BAIRRO             VARCHAR(60),
    CEP                VARCHAR(10),
    NOME_ORDENA        VARCHAR(100),
    CARGO_ORDENA       VARCHAR(60),
    CPF_ORDENA         VARCHAR(14),
    INIMANDATO_ORDENA  VARCHAR(4),
    FIMMANDATO_ORDENA  VARCHAR(4),
    END_ORDENA         VARCHAR(80),
    BAIRRO_ORDENA      VARCHAR(60),
    CEP_ORDENA         VARCHAR(10),
    CIDADE_ORDENA      VARCHAR(50),
    UF_ORDENA          CHAR(2),
    CONSTRAINT PK_TABEMPRESA PRIMARY KEY (EMPRESA)
);

CREATE TABLE CADFUNDO (
    FUNDO          INTEGER NOT NULL,
    NOMEABREVIADO  VARCHAR(60),
    NOMEFUNDO      VARCHAR(120),
    CGC            VARCHAR(20),
    ENDERECO       VARCHAR(80),
    BAIRRO         VARCHAR(60),
    CEP            VARCHAR(10),
    COD_TCE        VARCHAR(15),
    CONSTRAINT PK_CADFUNDO PRIMARY KEY (FUNDO)
);

/* Law of the budget (numbers printed on the managing-units file). */
CREATE TABLE PARAMORC (
    LEI    VARCHAR(20),
    DTLEI  DATE
);

CREATE TABLE TABORGAO (
    PODER  VARCHAR(2) NOT NULL,
    ORGAO  VARCHAR(3) NOT NULL,
    NOME   VARCHAR(60)
);

/* Budget units. CODLO is PODER, ORGAO and UNIDADE joined. */
CREATE TABLE TABUNIDADE (
    PODER       VARCHAR(2) NOT NULL,
    ORGAO       VARCHAR(3) NOT NULL,
    UNIDADE     VARCHAR(2) NOT NULL,
    NOME        VARCHAR(60),
    CODLO       VARCHAR(8),
    CODAUDESP   INTEGER,
    DT_INSERIR  DATE,
    DT_ALTERAR  DATE,
    LEI_NUMERO  INTEGER,
    DT_LEI      DATE,
    CONSTRAINT PK_TABUNIDADE PRIMARY KEY (PODER, ORGAO, UNIDADE)
);

/* Periods during which a person authorises expenditure for an entity. */
CREATE TABLE ORDENPER (
    EMPRESA            INTEGER,
    PERINICI           DATE,
    PERFINAL           DATE,
    AUTORIZADOR_NOME   VARCHAR(100),
    AUTORIZADOR_CARGO  VARCHAR(60),
    CPF                VARCHAR(14)
);

/* The authorising officer of a budget unit. */
CREATE TABLE TABAUTORIZADOR (
    CODLO  VARCHAR(8),
    NOME   VARCHAR(100),
    CARGO  VARCHAR(60),
    CPF    VARCHAR(14)
);

CREATE TABLE TABPROGRAMA (
    PROGRAMA  VARCHAR(4) NOT NULL,
    NOME      VARCHAR(255) CHARACTER SET NONE
);

CREATE TABLE TABPROJATIV (
    PROJATIV  VARCHAR(4) NOT NULL,
    NOME      VARCHAR(255)
);

/* Function and subfunction codes with the codes the court uses for them. */
CREATE TABLE TABFUNCAO (
    FUNCAO      VARCHAR(2) NOT NULL,
    NOME        VARCHAR(60),
    FUNCAO_TCE  VARCHAR(2)
);

CREATE TABLE TABSUBFUNCAO (
    SUBFUNCAO      VARCHAR(3) NOT NULL,
    NOME           VARCHAR(60),
    SUBFUNCAO_TCE  VARCHAR(3)
);

/* Sources of funds: group and code, each with its court equivalent. */
CREATE TABLE FONGRUPO (
    FONGRUPO     VARCHAR(2) NOT NULL,
    FONGRUPODESC VARCHAR(100),
    FONGRUPOTCE  VARCHAR(2)
);

CREATE TABLE FONCODIGO (
    FONCODIGO      VARCHAR(3) NOT NULL,
    FONCODIGODESC  VARCHAR(255),
    FONCODIGOTCE   VARCHAR(3)
);

/* ---------------------------------------------------------------------
   Revenue
   --------------------------------------------------------------------- */

/* Revenue codes of the product with the court code each is delivered under. */
CREATE TABLE RECTAB (
    CODRE         VARCHAR(25) NOT NULL,
    CODRE_ORIGEM  VARCHAR(25),
    NOMRE         VARCHAR(60) CHARACTER SET NONE NOT NULL,
    COD_TCE       VARCHAR(20),
    CONSTRAINT PK_RECTAB PRIMARY KEY (CODRE)
);

/* Revenue allocations (fichas). TOTOR is the initial forecast. EXTRA S marks
   extra-budgetary revenue. */
CREATE TABLE RECDIS (
    FICHA      INTEGER NOT NULL,
    CODRE      VARCHAR(25),
    EMPRESA    INTEGER,
    FUNDO      INTEGER,
    FONCODIGO  VARCHAR(3),
    VINGRUPO   VARCHAR(3),
    VINCODIGO  VARCHAR(3),
    EXTRA      CHAR(1) DEFAULT 'N',
    TOTOR      NUMERIC(15,2) DEFAULT 0,
    COD_TCE    VARCHAR(18),
    CONSTRAINT PK_RECDIS PRIMARY KEY (FICHA)
);

/* Register of deduction revenues (scheme 95): FICHA is the deduction
   allocation, CODRE_REF the revenue it reduces. */
CREATE TABLE RECORC_DEDUCOES (
    FICHA      INTEGER,
    CODRE      VARCHAR(13) NOT NULL,
    CODRE_REF  VARCHAR(13) NOT NULL,
    VINGRUPO   VARCHAR(3) NOT NULL,
    VINCODIGO  VARCHAR(3) NOT NULL,
    VALOR      DOUBLE PRECISION,
    COD_TCE    VARCHAR(18)
);

/* Forecast alterations. FICHA is the allocation altered, FICHA_DEDUZ names
   the deduction allocation when the alteration concerns a deduction. */
CREATE TABLE RECALP (
    FICHA        INTEGER,
    FICHA_DEDUZ  INTEGER,
    DTLAN        DATE,
    VALOR        NUMERIC(15,2)
);

/* Revenue entries. FICHADEDUZ names the deduction allocation of an entry
   that is a deduction. */
CREATE TABLE RECEIT (
    FICHA       INTEGER,
    FICHADEDUZ  INTEGER,
    DTLAN       DATE,
    VAREC       NUMERIC(15,2)
);

/* ---------------------------------------------------------------------
   Expenditure
   --------------------------------------------------------------------- */

/* Expenditure allocations (fichas). DOTAC is the initial appropriation.
   CATEC is the economic category with dots (3.1.90.11), also split into
   CATEGORIA, GRUPO, MODALIDADE and ELEMENTO. EXTRA S with BALCO beginning
   3211 holds the unpaid commitments carried over from earlier years. */
CREATE TABLE DESDIS (
    FICHA       INTEGER NOT NULL,
    EMPRESA     INTEGER,
    FUNDO       INTEGER,
    PODER       VARCHAR(2),
    ORGAO       VARCHAR(3),
    UNIDADE     VARCHAR(2),
    CODLO       VARCHAR(8),
    FUNCAO      VARCHAR(2),
    SUBFUNCAO   VARCHAR(3),
    PROGRAMA    VARCHAR(4),
    PROJATIV    VARCHAR(4),
    ACAO        VARCHAR(4),
    CFPRO       VARCHAR(30),
    CATEC       VARCHAR(20),
    CATEGORIA   CHAR(1),
    GRUPO       CHAR(1),
    MODALIDADE  CHAR(2),
    ELEMENTO    CHAR(2),
    FONINDUSO   VARCHAR(1),
    FONGRUPO    VARCHAR(2),
    FONCODIGO   VARCHAR(3),
    BALCO       VARCHAR(20),
    EXTRA       CHAR(1) DEFAULT 'N',
    RPROC       CHAR(1),
    DOTAC       NUMERIC(15,2) DEFAULT 0
);

/* Appropriation alterations: supplements positive, reductions negative. */
CREATE TABLE DESALT (
    FICHA  INTEGER,
    DTLAN  DATE,
    VALOR  NUMERIC(15,2)
);

/* Commitments (empenhos) and their entries. A row without PKEMPA is a
   commitment. A row with PKEMPA is an entry of the commitment it names:
   annulments (TPEM AN) and returns of cash advances (TPEM DA) carry a
   negative VADEM. Carried-over commitments keep their former coding in the
   _ANT columns and in FRI, FRG, FRC. */
CREATE TABLE DESPES (
    PKEMP      INTEGER NOT NULL,
    PKEMPA     INTEGER,
    NEMPG      INTEGER,
    FICHA      INTEGER,
    CODIF      INTEGER,
    DATAE      DATE,
    VADEM      NUMERIC(15,2),
    TPEM       CHAR(2),
    PROC       VARCHAR(20),
    NUMLIC     INTEGER,
    PRODU      VARCHAR(500),
    FRI        VARCHAR(1),
    FRG        VARCHAR(2),
    FRC        VARCHAR(3),
    CATEC_ANT  VARCHAR(20),
    CODLO_ANT  VARCHAR(8),
    CFPRO_ANT  VARCHAR(30),
    CONVENIO   INTEGER,
    CONTRATO   VARCHAR(30)
);

/* Rendering of accounts of a cash advance. */
CREATE TABLE DESPESAD (
    PKEMP        INTEGER NOT NULL,
    DTPRESTACAO  DATE
);

/* Liquidations of commitments. An annulment of a liquidation is a row of
   negative VALIQ with the number of the liquidation it reduces. */
CREATE TABLE DESLIQ (
    PKEMP   INTEGER NOT NULL,
    NUMLIQ  INTEGER NOT NULL,
    DATAE   DATE,
    VALIQ   NUMERIC(15,2)
);

/* Sub-commitments: the parts of a commitment paid separately, each tied to
   the liquidation (NUMLIQ) it pays. */
CREATE TABLE DESSUB (
    PKEMP   INTEGER NOT NULL,
    NUMSUB  INTEGER NOT NULL,
    NUMLIQ  INTEGER,
    VALOR   NUMERIC(15,2)
);

/* Payment orders of sub-commitments. */
CREATE TABLE SUBORD (
    PKEMP   INTEGER NOT NULL,
    NUMSUB  INTEGER NOT NULL,
    ORDPG   INTEGER
);

/* Invoices of a liquidation (NUMSUB holds the liquidation number). */
CREATE TABLE NOTA (
    PKEMP       INTEGER NOT NULL,
    NUMSUB      INTEGER,
    NOTA        VARCHAR(20),
    SERIE       VARCHAR(12),
    DTLAN       DATE,
    CHAVE_NOTA  VARCHAR(50)
);

/* Payment orders. COMP S marks an order of budget expenditure, which must
   be split among commitments in RATEIO_PAGAMENTO. */
CREATE TABLE ORDPAG (
    ORDPG     INTEGER NOT NULL,
    ORDPGSEQ  INTEGER,
    EMPRESA   INTEGER,
    COMP      CHAR(1),
    DTPAG     DATE,
    VALOR     NUMERIC(15,2)
);

/* Payments split by commitment. A payment annulment is a row of negative
   VALOR on an entry of the commitment (see DESPES). ID is given from a
   sequence when a row arrives without one. */
CREATE TABLE RATEIO_PAGAMENTO (
    ID      INTEGER NOT NULL,
    ORDPG   INTEGER,
    PKEMP   INTEGER,
    NEMPG   INTEGER,
    NUMSUB  INTEGER,
    CHEQN   VARCHAR(20),
    CONTA   VARCHAR(20),
    DTLAN   DATE,
    VALOR   NUMERIC(15,2),
    CONSTRAINT PK_RATEIO_PAGAMENTO PRIMARY KEY (ID)
);

/* Bank and treasury accounts. RECUR describes the account. */
CREATE TABLE DESCON (
    CONTA    VARCHAR(20) NOT NULL,
    BANCO    VARCHAR(3),
    AGENCIA  VARCHAR(10),
    RECUR    VARCHAR(50),
    BALCO    VARCHAR(20),
    EMPRESA  INTEGER,
    FUNDO    INTEGER
);

/* Cash entries of the accounts. */
CREATE TABLE ORDCAI (
    CONTA  VARCHAR(20),
    DTLAN  DATE,
    VALOR  NUMERIC(15,2)
);

/* Creditors and suppliers. CODTIP 01 is a company (CNPJ in INSMF), 02 a
   person (CPF). */
CREATE TABLE DESFOR (
    CODIF      INTEGER NOT NULL,
    CODTIP     CHAR(2),
    INSMF      VARCHAR(20),
    NOME       VARCHAR(50) CHARACTER SET NONE,
    MATRICULA  VARCHAR(20),
    CARGO      VARCHAR(40)
);

/* ---------------------------------------------------------------------
   Tenders, contracts and agreements
   --------------------------------------------------------------------- */

CREATE TABLE CADLIC (
    NUMLIC         INTEGER NOT NULL,
    EMPRESA        INTEGER,
    PROCESSO       VARCHAR(30),
    PROCLIC        VARCHAR(30),
    RECIBO_TCE_QZ  VARCHAR(11),
    DISCR          VARCHAR(1000),
    MODLIC         CHAR(4),
    DATAE          DATE,
    DTPUB          DATE,
    VALOR          NUMERIC(15,2)
);

/* Participants of a tender. */
CREATE TABLE PROLIC (
    NUMLIC  INTEGER NOT NULL,
    CODIF   INTEGER NOT NULL
);

/* Items of a tender. SUBEM 1 marks the item won by CODIF. */
CREATE TABLE CADPRO (
    NUMLIC  INTEGER NOT NULL,
    ITEM    INTEGER NOT NULL,
    CODIF   INTEGER,
    SUBEM   INTEGER,
    VATO1   NUMERIC(15,2)
);

/* Tender numbers as contracts and commitments cite them: NLICITACAO is the
   number cited, NUMLIC the tender, LICITACAO its printed number. */
CREATE TABLE CADLICITACAO (
    NLICITACAO  INTEGER NOT NULL,
    NUMLIC      INTEGER,
    LICITACAO   VARCHAR(30)
);

CREATE TABLE CONTRATOS (
    CODIGO  VARCHAR(30) NOT NULL,
    CODIF   INTEGER,
    NUMLIC  INTEGER,
    NPROLI  VARCHAR(30),
    MODALI  VARCHAR(60),
    VALCON  NUMERIC(15,2),
    VIGENI  DATE,
    VIGENF  DATE,
    DTASSI  DATE,
    DTPUBL  DATE
);

CREATE TABLE CONTRATOSADITAMENTO (
    CONTRATO          VARCHAR(30) NOT NULL,
    TERMO             VARCHAR(20),
    DESCRICAO         VARCHAR(1000),
    VALOR             NUMERIC(15,2),
    DTLAN             DATE,
    DATAENCERRAMENTO  DATE
);

/* Agreements (convenios). NUMERO holds the recipient as the product keeps
   it. DATA is the start of the term and the date of signature. */
CREATE TABLE CADCONV (
    CONVENIO   INTEGER NOT NULL,
    EMPRESA    INTEGER,
    PROCESSO   VARCHAR(20),
    NUMERO     VARCHAR(50),
    ESPECIF    VARCHAR(255),
    FONCODIGO  VARCHAR(38),
    VALOR      NUMERIC(15,2),
    DATA       DATE,
    DTVENC     DATE,
    DTPUB      DATE,
    CONTA      VARCHAR(50),
    BALCO      VARCHAR(20)
);

/* Executed amounts and rendering of accounts of an agreement. */
CREATE TABLE CADCONVQUITADO (
    CONVENIO  INTEGER NOT NULL,
    DTLAN     DATE,
    VALOR     NUMERIC(15,2)
);

/* ---------------------------------------------------------------------
   Store of dataset files (client-dataset XML kept by name)
   --------------------------------------------------------------------- */

CREATE TABLE XMLFORFILES (
    NOMEARQUIVO  VARCHAR(100) NOT NULL,
    ARQUIVO      BLOB SUB_TYPE 0 SEGMENT SIZE 80,
    CONSTRAINT PK_XMLFORFILES PRIMARY KEY (NOMEARQUIVO)
);

/* ---------------------------------------------------------------------
   Budget-guidelines (LDO) statements, one row per line and year.
   Columns whose name begins with V are amounts; texts may exceed the
   court's width of 50.
   --------------------------------------------------------------------- */

CREATE TABLE LDO_META (
    ANO    INTEGER NOT NULL,
    COD    INTEGER NOT NULL,
    VCRRA  NUMERIC(18,2),
    VCSTA  NUMERIC(18,2),
    VPIBA  NUMERIC(18,2),
    VCRRB  NUMERIC(18,2),
    VCSTB  NUMERIC(18,2),
    VPIBB  NUMERIC(18,2),
    VCRRC  NUMERIC(18,2),
    VCSTC  NUMERIC(18,2),
    VPIBC  NUMERIC(18,2)
);

CREATE TABLE LDO_AVALIACAO (
    ANO    INTEGER NOT NULL,
    COD    INTEGER NOT NULL,
    VPREA  NUMERIC(18,2),
    VPIBA  NUMERIC(18,2),
    VMREB  NUMERIC(18,2),
    VPIBB  NUMERIC(18,2),
    VCBAC  NUMERIC(18,2),
    VCA1C  NUMERIC(18,2)
);

CREATE TABLE LDO_COMPARADA (
    ANO    INTEGER NOT NULL,
    COD    INTEGER NOT NULL,
    VANO1  NUMERIC(18,2),
    VANO2  NUMERIC(18,2),
    VPER1  NUMERIC(18,2),
    VANO3  NUMERIC(18,2),
    VPER2  NUMERIC(18,2),
    VANO4  NUMERIC(18,2),
    VPER3  NUMERIC(18,2),
    VANO5  NUMERIC(18,2),
    VPER4  NUMERIC(18,2),
    VANO6  NUMERIC(18,2),
    VPER5  NUMERIC(18,2)
);

CREATE TABLE LDO_PATRIMONIO (
    ANO    INTEGER NOT NULL,
    COD    INTEGER NOT NULL,
    VANO1  NUMERIC(18,2),
    VPER1  NUMERIC(18,2),
    VANO2  NUMERIC(18,2),
    VPER2  NUMERIC(18,2),
    VANO3  NUMERIC(18,2),
    VPER3  NUMERIC(18,2)
);

CREATE TABLE LDO_ALIENACAO (
    ANO    INTEGER NOT NULL,
    COD    INTEGER NOT NULL,
    VANO1  NUMERIC(18,2),
    VANO2  NUMERIC(18,2),
    VANO3  NUMERIC(18,2)
);

CREATE TABLE LDO_RENUNCIA (
    ANO      INTEGER NOT NULL,
    COD      INTEGER,
    SETOR    VARCHAR(100),
    TRIBUTO  VARCHAR(100),
    VANO1    NUMERIC(18,2),
    VANO2    NUMERIC(18,2),
    VANO3    NUMERIC(18,2)
);

CREATE TABLE LDO_MARGEM (
    ANO    INTEGER NOT NULL,
    COD    INTEGER NOT NULL,
    VANO1  NUMERIC(18,2)
);

CREATE TABLE LDO_RISCOS (
    ANO    INTEGER NOT NULL,
    COD    INTEGER NOT NULL,
    DESC1  VARCHAR(100),
    VANO1  NUMERIC(18,2),
    DESC2  VARCHAR(100),
    VANO2  NUMERIC(18,2)
);

/* ---------------------------------------------------------------------
   Works register of the court module (ALBOR_*)
   --------------------------------------------------------------------- */

CREATE TABLE ALBOR_OBRA (
    CODIGO            INTEGER NOT NULL,
    DESCRICAO         VARCHAR(150),
    OBJETIVO          VARCHAR(50),
    LOCALIZACAO       VARCHAR(50),
    CODCIDADE         VARCHAR(6),
    FONTE1            VARCHAR(3),
    VLR_FONTE1        NUMERIC(15,2),
    FONTE2            VARCHAR(3),
    VLR_FONTE2        NUMERIC(15,2),
    FONTE3            VARCHAR(3),
    VLR_FONTE3        NUMERIC(15,2),
    VLRORCAMENTO      NUMERIC(15,2),
    PROJETOEXISTENTE  VARCHAR(255),
    OBS               VARCHAR(100),
    EMPRESA           INTEGER NOT NULL,
    MES               VARCHAR(2),
    ANO               VARCHAR(4),
    CONSTRAINT PK_ALBOR_OBRA PRIMARY KEY (CODIGO)
);

CREATE TABLE ALBOR_CONTOBRA (
    CODIGO              INTEGER NOT NULL,
    CODOBRA             INTEGER NOT NULL,
    SERVICO             VARCHAR(255),
    PROCLICIT           VARCHAR(10),
    EMPRESA             VARCHAR(50),
    CNPJ                VARCHAR(14),
    NUMEROCONTRATO      VARCHAR(50),
    VALORCONTRATO       NUMERIC(15,2),
    EXECUTADOEXERCICIO  NUMERIC(15,2),
    AEXECUTAR           NUMERIC(15,2),
    INICIOCONTRATO      DATE,
    FIMCONTRATO         DATE,
    ART                 VARCHAR(50),
    ISS                 NUMERIC(15,2),
    CMA                 VARCHAR(10),
    INSS                NUMERIC(15,2),
    FISCALCONTRATO      VARCHAR(255),
    MES                 VARCHAR(2),
    ANO                 VARCHAR(4),
    CONSTRAINT PK_ALBOR_CONTOBRA PRIMARY KEY (CODIGO)
);

CREATE TABLE ALBOR_ACOMPOBRA (
    CODIGO         INTEGER NOT NULL,
    CODCONTOBRA    INTEGER NOT NULL,
    DATAEVENTO     DATE,
    RESPONSAVEIS   VARCHAR(255),
    SITOBRA        VARCHAR(1),
    JUSTIFICATIVA  VARCHAR(255),
    CONSTRAINT PK_ALBOR_ACOMPOBRA PRIMARY KEY (CODIGO)
);

CREATE TABLE ALBOR_ADITOBRA (
    CODIGO         INTEGER NOT NULL,
    CODCONTOBRA    INTEGER NOT NULL,
    NUMEROADITIVO  VARCHAR(10),
    DATAADITIVO    DATE,
    PRAZO          VARCHAR(100),
    PRAZOADITADO   VARCHAR(100),
    VALOR          NUMERIC(15,2),
    ART            VARCHAR(50),
    MOTIVO         VARCHAR(255),
    VALORADITADO   NUMERIC(15,2),
    CONSTRAINT PK_ALBOR_ADITOBRA PRIMARY KEY (CODIGO)
);

CREATE SEQUENCE GEN_ALBOR_OBRA;
CREATE SEQUENCE GEN_ALBOR_CONTOBRA;
CREATE SEQUENCE GEN_ALBOR_ACOMPOBRA;
CREATE SEQUENCE GEN_ALBOR_ADITOBRA;
CREATE SEQUENCE GEN_RATEIO_PAGAMENTO;

COMMIT;

/* ---------------------------------------------------------------------
   Keys from sequences
   A row that arrives with key 0 or null takes the next value of its
   sequence. A row that brings its own key moves the sequence past it, so
   rows loaded with explicit keys never collide with later generated ones.
   --------------------------------------------------------------------- */

SET TERM ^ ;

CREATE TRIGGER ALBOR_OBRA_BI FOR ALBOR_OBRA
ACTIVE BEFORE INSERT POSITION 0
AS
DECLARE VARIABLE ULTIMO BIGINT;
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_ALBOR_OBRA;
    ELSE
    BEGIN
        ULTIMO = GEN_ID(GEN_ALBOR_OBRA, 0);
        IF (NEW.CODIGO > ULTIMO) THEN
            ULTIMO = GEN_ID(GEN_ALBOR_OBRA, NEW.CODIGO - ULTIMO);
    END
END^

CREATE TRIGGER ALBOR_CONTOBRA_BI FOR ALBOR_CONTOBRA
ACTIVE BEFORE INSERT POSITION 0
AS
DECLARE VARIABLE ULTIMO BIGINT;
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_ALBOR_CONTOBRA;
    ELSE
    BEGIN
        ULTIMO = GEN_ID(GEN_ALBOR_CONTOBRA, 0);
        IF (NEW.CODIGO > ULTIMO) THEN
            ULTIMO = GEN_ID(GEN_ALBOR_CONTOBRA, NEW.CODIGO - ULTIMO);
    END
END^

CREATE TRIGGER ALBOR_ACOMPOBRA_BI FOR ALBOR_ACOMPOBRA
ACTIVE BEFORE INSERT POSITION 0
AS
DECLARE VARIABLE ULTIMO BIGINT;
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_ALBOR_ACOMPOBRA;
    ELSE
    BEGIN
        ULTIMO = GEN_ID(GEN_ALBOR_ACOMPOBRA, 0);
        IF (NEW.CODIGO > ULTIMO) THEN
            ULTIMO = GEN_ID(GEN_ALBOR_ACOMPOBRA, NEW.CODIGO - ULTIMO);
    END
END^

CREATE TRIGGER ALBOR_ADITOBRA_BI FOR ALBOR_ADITOBRA
ACTIVE BEFORE INSERT POSITION 0
AS
DECLARE VARIABLE ULTIMO BIGINT;
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
        NEW.CODIGO = NEXT VALUE FOR GEN_ALBOR_ADITOBRA;
    ELSE
    BEGIN
        ULTIMO = GEN_ID(GEN_ALBOR_ADITOBRA, 0);
        IF (NEW.CODIGO > ULTIMO) THEN
            ULTIMO = GEN_ID(GEN_ALBOR_ADITOBRA, NEW.CODIGO - ULTIMO);
    END
END^

CREATE TRIGGER RATEIO_PAGAMENTO_BI FOR RATEIO_PAGAMENTO
ACTIVE BEFORE INSERT POSITION 0
AS
DECLARE VARIABLE ULTIMO BIGINT;
BEGIN
    IF (NEW.ID IS NULL OR NEW.ID = 0) THEN
        NEW.ID = NEXT VALUE FOR GEN_RATEIO_PAGAMENTO;
    ELSE
    BEGIN
        ULTIMO = GEN_ID(GEN_RATEIO_PAGAMENTO, 0);
        IF (NEW.ID > ULTIMO) THEN
            ULTIMO = GEN_ID(GEN_RATEIO_PAGAMENTO, NEW.ID - ULTIMO);
    END
END^

SET TERM ; ^

COMMIT;

/* ---------------------------------------------------------------------
   Views and stored procedures of the accounting product
   --------------------------------------------------------------------- */

/* VIEWLIQ: one row per liquidation of a commitment. NUMSUB is the number of
   the liquidation, DATAE its date, VALOR its amount. Annulments of
   liquidations (rows of negative VALIQ) are not listed. */
CREATE VIEW VIEWLIQ (PKEMP, NUMSUB, DATAE, VALOR) AS
    SELECT L.PKEMP, L.NUMLIQ, L.DATAE, L.VALIQ
    FROM DESLIQ L
    WHERE L.VALIQ > 0;

COMMIT;

SET TERM ^ ;

/* RECEITA_NIVEL (first day, last day): one row per revenue allocation of
   RECDIS, extra-budgetary ones included.
   - ORCADA_INICIAL: the allocation forecast TOTOR.
   - ORCADA_ATUAL: TOTOR plus the alterations of RECALP for the allocation
     (RECALP.FICHA) dated from 1 January of the year of the last day through
     the last day.
   - MES: the entries of RECEIT for the allocation (RECEIT.FICHA) dated
     from the first day through the last day, both included.
   - ATUAL: the same entries dated from 1 January of the year of the last
     day through the last day.
   Sums of no rows are zero. */
CREATE PROCEDURE RECEITA_NIVEL (
    DATA_INICIAL DATE,
    DATA_FINAL DATE)
RETURNS (
    FICHA INTEGER,
    ORCADA_INICIAL NUMERIC(18,2),
    ORCADA_ATUAL NUMERIC(18,2),
    MES NUMERIC(18,2),
    ATUAL NUMERIC(18,2))
AS
DECLARE VARIABLE INICIO_ANO DATE;
BEGIN
    INICIO_ANO = DATEADD(-EXTRACT(YEARDAY FROM DATA_FINAL) DAY TO DATA_FINAL);
    FOR SELECT R.FICHA, COALESCE(R.TOTOR, 0)
        FROM RECDIS R
        ORDER BY R.FICHA
        INTO :FICHA, :ORCADA_INICIAL
    DO
    BEGIN
        SELECT COALESCE(SUM(P.VALOR), 0) FROM RECALP P
        WHERE P.FICHA = :FICHA AND P.DTLAN BETWEEN :INICIO_ANO AND :DATA_FINAL
        INTO :ORCADA_ATUAL;
        ORCADA_ATUAL = ORCADA_INICIAL + ORCADA_ATUAL;

        SELECT COALESCE(SUM(E.VAREC), 0) FROM RECEIT E
        WHERE E.FICHA = :FICHA AND E.DTLAN BETWEEN :DATA_INICIAL AND :DATA_FINAL
        INTO :MES;

        SELECT COALESCE(SUM(E.VAREC), 0) FROM RECEIT E
        WHERE E.FICHA = :FICHA AND E.DTLAN BETWEEN :INICIO_ANO AND :DATA_FINAL
        INTO :ATUAL;
        SUSPEND;
    END
END^

/* DESPESA_NIVEL (first day, last day): one row per expenditure allocation of
   DESDIS, extra-budgetary ones included. The period is the first day through
   the last day, both included. The year is 1 January of the year of the
   last day through the last day. Commitments, liquidations and payments count
   for the allocation of their commitment entry (DESPES.FICHA), annulments
   included as the negative entries they are.
   - CATEC: the allocation economic category as stored.
   - DOTAC: the initial appropriation.
   - ALTDO: the alterations of DESALT dated in the year.
   - EMPMES, EMPATUAL: VADEM of DESPES dated (DATAE) in the period, the year.
   - LIQMES, LIQATUAL: VALIQ of DESLIQ dated (DATAE) in the period, the year.
   - PAGOATUAL: VALOR of RATEIO_PAGAMENTO dated (DTLAN) in the year.
   Sums of no rows are zero. */
CREATE PROCEDURE DESPESA_NIVEL (
    DATA_INICIAL DATE,
    DATA_FINAL DATE)
RETURNS (
    FICHA INTEGER,
    CATEC VARCHAR(20),
    DOTAC NUMERIC(18,2),
    ALTDO NUMERIC(18,2),
    EMPMES NUMERIC(18,2),
    EMPATUAL NUMERIC(18,2),
    LIQMES NUMERIC(18,2),
    LIQATUAL NUMERIC(18,2),
    PAGOATUAL NUMERIC(18,2))
AS
DECLARE VARIABLE INICIO_ANO DATE;
BEGIN
    INICIO_ANO = DATEADD(-EXTRACT(YEARDAY FROM DATA_FINAL) DAY TO DATA_FINAL);
    FOR SELECT D.FICHA, D.CATEC, COALESCE(D.DOTAC, 0)
        FROM DESDIS D
        ORDER BY D.FICHA
        INTO :FICHA, :CATEC, :DOTAC
    DO
    BEGIN
        SELECT COALESCE(SUM(A.VALOR), 0) FROM DESALT A
        WHERE A.FICHA = :FICHA AND A.DTLAN BETWEEN :INICIO_ANO AND :DATA_FINAL
        INTO :ALTDO;

        SELECT COALESCE(SUM(E.VADEM), 0) FROM DESPES E
        WHERE E.FICHA = :FICHA AND E.DATAE BETWEEN :DATA_INICIAL AND :DATA_FINAL
        INTO :EMPMES;

        SELECT COALESCE(SUM(E.VADEM), 0) FROM DESPES E
        WHERE E.FICHA = :FICHA AND E.DATAE BETWEEN :INICIO_ANO AND :DATA_FINAL
        INTO :EMPATUAL;

        /* The commitments of the allocation drive these joins through the FICHA
           index. E.PKEMP + 0 keeps the optimizer from reading every liquidation
           or payment once per allocation instead. */
        SELECT COALESCE(SUM(L.VALIQ), 0) FROM DESLIQ L
        INNER JOIN DESPES E ON L.PKEMP = E.PKEMP + 0
        WHERE E.FICHA = :FICHA AND L.DATAE BETWEEN :DATA_INICIAL AND :DATA_FINAL
        INTO :LIQMES;

        SELECT COALESCE(SUM(L.VALIQ), 0) FROM DESLIQ L
        INNER JOIN DESPES E ON L.PKEMP = E.PKEMP + 0
        WHERE E.FICHA = :FICHA AND L.DATAE BETWEEN :INICIO_ANO AND :DATA_FINAL
        INTO :LIQATUAL;

        SELECT COALESCE(SUM(P.VALOR), 0) FROM RATEIO_PAGAMENTO P
        INNER JOIN DESPES E ON P.PKEMP = E.PKEMP + 0
        WHERE E.FICHA = :FICHA AND P.DTLAN BETWEEN :INICIO_ANO AND :DATA_FINAL
        INTO :PAGOATUAL;
        SUSPEND;
    END
END^

/* CALCULA_SITUACAO_COM_ANULACAO (date): one row per commitment (a DESPES row
   without PKEMPA) dated up to the date, of any year held. Everything counts
   up to the date, included. The entries of a commitment are the rows of
   DESPES that name it in PKEMPA. Liquidations and payments count when they
   are recorded on the commitment or on one of its entries.
   - VADEM: the commitment amount.
   - VADEMANULA: the amounts of its entries (annulments, negative).
   - VALIQ, VALIQANULA: its liquidations, positive and negative rows apart.
   - VAPAG, VAPAGANULA: its payments, positive and negative rows apart.
   Sums of no rows are zero. */
CREATE PROCEDURE CALCULA_SITUACAO_COM_ANULACAO (
    DATA DATE)
RETURNS (
    PKEMP INTEGER,
    NEMPG INTEGER,
    CODIF INTEGER,
    VADEM NUMERIC(18,2),
    VADEMANULA NUMERIC(18,2),
    VALIQ NUMERIC(18,2),
    VALIQANULA NUMERIC(18,2),
    VAPAG NUMERIC(18,2),
    VAPAGANULA NUMERIC(18,2))
AS
BEGIN
    FOR SELECT E.PKEMP, E.NEMPG, E.CODIF, COALESCE(E.VADEM, 0)
        FROM DESPES E
        WHERE E.PKEMPA IS NULL AND E.DATAE <= :DATA
        ORDER BY E.PKEMP
        INTO :PKEMP, :NEMPG, :CODIF, :VADEM
    DO
    BEGIN
        SELECT COALESCE(SUM(A.VADEM), 0) FROM DESPES A
        WHERE A.PKEMPA = :PKEMP AND A.DATAE <= :DATA
        INTO :VADEMANULA;

        SELECT COALESCE(SUM(IIF(L.VALIQ > 0, L.VALIQ, 0)), 0),
               COALESCE(SUM(IIF(L.VALIQ < 0, L.VALIQ, 0)), 0)
        FROM DESLIQ L
        WHERE L.DATAE <= :DATA
          AND (L.PKEMP = :PKEMP
               OR L.PKEMP IN (SELECT A.PKEMP FROM DESPES A WHERE A.PKEMPA = :PKEMP))
        INTO :VALIQ, :VALIQANULA;

        SELECT COALESCE(SUM(IIF(P.VALOR > 0, P.VALOR, 0)), 0),
               COALESCE(SUM(IIF(P.VALOR < 0, P.VALOR, 0)), 0)
        FROM RATEIO_PAGAMENTO P
        WHERE P.DTLAN <= :DATA
          AND (P.PKEMP = :PKEMP
               OR P.PKEMP IN (SELECT A.PKEMP FROM DESPES A WHERE A.PKEMPA = :PKEMP))
        INTO :VAPAG, :VAPAGANULA;
        SUSPEND;
    END
END^

SET TERM ; ^

COMMIT;

/* Indexes on the columns the statements join and filter by. */
CREATE INDEX IX_DESPES_PKEMP ON DESPES (PKEMP);
CREATE INDEX IX_DESPES_PKEMPA ON DESPES (PKEMPA);
CREATE INDEX IX_DESPES_FICHA ON DESPES (FICHA);
CREATE INDEX IX_DESLIQ_PKEMP ON DESLIQ (PKEMP);
CREATE INDEX IX_RATEIO_PAGAMENTO_PKEMP ON RATEIO_PAGAMENTO (PKEMP);
CREATE INDEX IX_RATEIO_PAGAMENTO_ORDPG ON RATEIO_PAGAMENTO (ORDPG);
CREATE INDEX IX_RECEIT_FICHA ON RECEIT (FICHA);
CREATE INDEX IX_RECEIT_FICHADEDUZ ON RECEIT (FICHADEDUZ);
CREATE INDEX IX_RECALP_FICHA ON RECALP (FICHA);
CREATE INDEX IX_RECALP_FICHA_DEDUZ ON RECALP (FICHA_DEDUZ);
CREATE INDEX IX_DESALT_FICHA ON DESALT (FICHA);
CREATE INDEX IX_RECDIS_CODRE ON RECDIS (CODRE);
CREATE INDEX IX_CADLICITACAO_NUMLIC ON CADLICITACAO (NUMLIC);
CREATE INDEX IX_CADCONV_CONVENIO ON CADCONV (CONVENIO);
CREATE INDEX IX_CADCONVQUITADO_CONVENIO ON CADCONVQUITADO (CONVENIO);

COMMIT;
